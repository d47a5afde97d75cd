/*
 * Turns each log call into buffered stderr text and callback deliveries. Write adds the line to
 * the shared buffer on the calling thread, then delivers it at once on the main thread or queues
 * it for DrainOtherThreads. The mutex covers the buffer, the muted flag and that queue; the
 * callback list and the pending lines have no lock, so they belong to the main thread.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/StackTrace.h"

namespace engine {

namespace {

struct Line {
    LogType type;
    std::string message;
    std::string stackTrace;
};

struct LogState {
    std::mutex mutex;  // guards the stderr buffer and the other-thread queue
    std::string stderrBuffer;
    std::deque<Line> otherThreads;
    bool muted = false;

    // The first thread to use the log counts as the main one, so that first use has to come from
    // the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<int, Log::Callback>> callbacks;
    int nextId = 1;
    bool delivering = false;
    std::deque<Line> pending;

    LogState() { std::atexit([] { Log::Flush(); }); }
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: lines may be logged during exit
    return *state;
}

void ToStderr(LogState& s, const Line& line) {
    std::lock_guard lock(s.mutex);
    if (s.muted) return;
    if (line.type != LogType::Log) {
        s.stderrBuffer += '[';
        s.stderrBuffer += LogTypeName(line.type);
        s.stderrBuffer += "] ";
    }
    s.stderrBuffer += line.message;
    s.stderrBuffer += '\n';
    // Only exceptions print their stack here; the other types still pass theirs to the callbacks.
    if (line.type == LogType::Exception) s.stderrBuffer += line.stackTrace;
    if (s.stderrBuffer.size() > (1 << 16)) {
        std::fwrite(s.stderrBuffer.data(), 1, s.stderrBuffer.size(), stderr);
        s.stderrBuffer.clear();
    }
}

void Deliver(LogState& s, Line line) {
    s.pending.push_back(std::move(line));
    // A callback that logs line B while A is being delivered ends up here: B stays in pending and
    // the outer loop takes it once the callbacks have had A.
    if (s.delivering) return;
    s.delivering = true;
    while (!s.pending.empty()) {
        Line next = std::move(s.pending.front());
        s.pending.pop_front();
        // The ids are a snapshot, so a callback may change the list during the loop; one added now
        // first hears the next line.
        std::vector<int> ids;
        ids.reserve(s.callbacks.size());
        for (auto& [id, cb] : s.callbacks) ids.push_back(id);
        for (int id : ids) {
            // A copy, so a callback that removes itself does not destroy the function it is
            // running in.
            Log::Callback cb;
            for (auto& [cid, c] : s.callbacks)
                if (cid == id) cb = c;
            if (!cb) continue;  // removed by an earlier callback of this line
            try {
                cb(next.message, next.stackTrace, next.type);
            } catch (const std::exception& e) {
                // Reported to stderr only, since delivering the report would call the throwing
                // callback again.
                ToStderr(s, {LogType::Exception, std::string("Log callback threw: ") + e.what(), {}});
            }
        }
    }
    s.delivering = false;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, const std::string& message, const std::string& stackTrace) {
    LogState& s = State();
    Line line{type, message, stackTrace};
    ToStderr(s, line);
    if (std::this_thread::get_id() != s.mainThread) {
        std::lock_guard lock(s.mutex);
        s.otherThreads.push_back(std::move(line));
        return;
    }
    Deliver(s, std::move(line));
}

int Log::AddCallback(Callback callback) {
    LogState& s = State();
    // Ids keep growing, even across ResetCallbacks, so a stale id does not remove a later
    // callback.
    int id = s.nextId++;
    s.callbacks.emplace_back(id, std::move(callback));
    return id;
}

void Log::RemoveCallback(int id) {
    auto& list = State().callbacks;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->first == id) {
            list.erase(it);
            return;
        }
}

void Log::SetMuted(bool muted) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.muted = muted;
}

void Log::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.stderrBuffer.empty()) return;
    std::fwrite(s.stderrBuffer.data(), 1, s.stderrBuffer.size(), stderr);
    std::fflush(stderr);
    s.stderrBuffer.clear();
}

void Log::DrainOtherThreads() {
    LogState& s = State();
    // The queue is swapped out under the lock and delivered after its release: a callback that
    // logs takes the same mutex in ToStderr and would deadlock.
    std::deque<Line> lines;
    {
        std::lock_guard lock(s.mutex);
        lines.swap(s.otherThreads);
    }
    for (auto& line : lines) Deliver(s, std::move(line));
}

void Log::ResetCallbacks() { State().callbacks.clear(); }

namespace Debug {
void Log(const std::string& message) { engine::Log::Write(LogType::Log, message); }
void LogWarning(const std::string& message) { engine::Log::Write(LogType::Warning, message); }
void LogError(const std::string& message) { engine::Log::Write(LogType::Error, message, CaptureStackTrace(2)); }
void LogAssertion(const std::string& message) { engine::Log::Write(LogType::Assert, message, CaptureStackTrace(2)); }
void LogException(const std::exception& e) { engine::Log::Write(LogType::Exception, e.what(), CaptureStackTrace(2)); }
void LogException(const std::string& message) { engine::Log::Write(LogType::Exception, message, CaptureStackTrace(2)); }
}  // namespace Debug

}  // namespace engine
