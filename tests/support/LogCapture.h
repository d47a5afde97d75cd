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
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() {
        engine::Log::DrainOtherThreads();
        return lines;
    }

    int Count(const std::string& part) {
        int count = 0;
        for (const auto& line : Lines())
            if (line.message.find(part) != std::string::npos) ++count;
        return count;
    }

private:
    int id = 0;
    std::vector<Line> lines;
};
