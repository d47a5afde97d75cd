#pragma once

#include <exception>
#include <functional>
#include <string>

#include "engine/Format.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// The engine log: every line goes to stderr (buffered, flushed once a frame) and to the message
// callbacks. Lines written on other threads reach the callbacks on the main thread at the next frame.
class Log {
public:
    using Callback = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Write(LogType type, const std::string& message, const std::string& stackTrace = {});

    // Subscribing and unsubscribing inside a callback is safe; a line logged from inside a callback
    // is delivered once, after the line being delivered.
    static int AddCallback(Callback callback);
    static void RemoveCallback(int id);

    // Muted: nothing goes to stderr (benchmarks time code without the cost of the terminal).
    static void SetMuted(bool muted);
    static void Flush();
    // Delivers the lines written on other threads; the frame loop calls it.
    static void DrainOtherThreads();
    // Drops every callback; used between tests.
    static void ResetCallbacks();
};

namespace Debug {
void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
void LogAssertion(const std::string& message);
// Exception level: the exception's message and the stack where it was caught.
void LogException(const std::exception& e);
void LogException(const std::string& message);

template <class... Args>
void LogFormat(std::string_view pattern, const Args&... args) { Log(Format(pattern, args...)); }
template <class... Args>
void LogWarningFormat(std::string_view pattern, const Args&... args) { LogWarning(Format(pattern, args...)); }
template <class... Args>
void LogErrorFormat(std::string_view pattern, const Args&... args) { LogError(Format(pattern, args...)); }
}  // namespace Debug

}  // namespace engine
