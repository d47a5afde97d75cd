/*
 * Hooks a callback into the engine log for the object's lifetime and keeps the message and type of
 * each line it delivers. The queries read through Lines(), which first drains what other threads
 * logged, so a count or a list takes in those lines too.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

// Collects every engine log line while it lives, lines of other threads included once delivered.
class LogCapture {
public:
    struct Line {
        std::string message;
        engine::LogType type;
    };

    LogCapture() {
        id = engine::Log::AddCallback(
            [this](const std::string& message, const std::string&, engine::LogType type) { lines.push_back({message, type}); });
    }
    ~LogCapture() { engine::Log::RemoveCallback(id); }
    // The callback holds `this`, so a copy would fill nothing of its own and would remove the same
    // id a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() {
        engine::Log::DrainOtherThreads();
        return lines;
    }

    // Counts lines, not occurrences: a line holding `part` twice adds one.
    int Count(const std::string& part) {
        int count = 0;
        for (const auto& line : Lines())
            if (line.message.find(part) != std::string::npos) ++count;
        return count;
    }

    int CountExactly(const std::string& message) {
        int count = 0;
        for (const auto& line : Lines()) count += line.message == message;
        return count;
    }

    int CountStartingWith(const std::string& prefix, engine::LogType type) {
        int count = 0;
        // rfind from position 0 can match only at the start, so the rest of the line isn't
        // searched.
        for (const auto& line : Lines()) count += line.type == type && line.message.rfind(prefix, 0) == 0;
        return count;
    }

    std::vector<std::string> Messages() { return Of([](const Line&) { return true; }); }
    std::vector<std::string> Errors() { return Of([](const Line& l) { return l.type == engine::LogType::Error; }); }

private:
    template <class Keep>
    std::vector<std::string> Of(Keep keep) {
        std::vector<std::string> out;
        for (const Line& l : Lines())
            if (keep(l)) out.push_back(l.message);
        return out;
    }

    int id = 0;
    std::vector<Line> lines;
};
