#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/Log.h"

// A captured log line: "[Error] message".
std::string LogLine(const std::string& message, engine::LogType type);

// The most recent lines of a log, up to a limit, so that a long run cannot grow memory or a post
// without end; the lines dropped before them are counted in one line ahead of them.
class LogList {
public:
    static constexpr size_t kLimit = 5000;

    LogList() = default;
    explicit LogList(size_t limit) : limit(limit) {}

    void Add(std::string line);
    // The count of dropped lines, if any, then every kept line, joined by `separator`.
    std::string Joined(std::string_view separator) const;
    // The kept lines, oldest first.
    const std::deque<std::string>& Lines() const { return lines; }
    size_t Dropped() const { return dropped; }
    void Clear();

private:
    size_t limit = kLimit;
    std::deque<std::string> lines;
    size_t dropped = 0;
};
