/*
 * Keeps a bounded queue of log lines with a count of those pushed out, and joins them into one
 * text on request.
 */
#include "devtools/LogList.h"

#include "engine/Format.h"

std::string LogLine(const std::string& message, engine::LogType type) {
    return std::string("[") + engine::LogTypeName(type) + "] " + message;
}

void LogList::Add(std::string line) {
    lines.push_back(std::move(line));
    // One removal per added line is enough to hold the limit: with a limit of 3, the fourth line
    // pushes out the first and the count becomes 1.
    if (lines.size() <= limit) return;
    lines.pop_front();
    ++dropped;
}

std::string LogList::Joined(std::string_view separator) const {
    std::string joined;
    bool first = true;
    auto append = [&](std::string_view piece) {
        if (!first) joined += separator;
        joined += piece;
        first = false;
    };
    if (dropped) append(engine::Format("Earlier lines dropped: {0}", dropped));
    for (const std::string& line : lines) append(line);
    return joined;
}

void LogList::Clear() {
    lines.clear();
    dropped = 0;
}
