#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardGenerator.h"
#include "board/DataError.h"
#include "engine/Log.h"

inline const char* kAssets = EQUAGRID_SOURCE_DIR "/assets";

// The message of the DataError that a load throws, or "accepted" when it throws none.
template <class Load>
std::string DataErrorOf(Load load) {
    try {
        load();
    } catch (const DataError& e) {
        return e.what();
    }
    return "accepted";
}

// Keeps the log off stderr while it lives; callbacks still get every line.
struct MutedLog {
    MutedLog() { engine::Log::SetMuted(++Depth() > 0); }
    ~MutedLog() { engine::Log::SetMuted(--Depth() > 0); }
    static int& Depth() {
        static int depth = 0;
        return depth;
    }
    MutedLog(const MutedLog&) = delete;
    MutedLog& operator=(const MutedLog&) = delete;
};

// Records every log line while it lives, with stderr muted.
class LogCapture : MutedLog {
public:
    struct Line {
        std::string message;
        engine::LogType type;
    };
    LogCapture() {
        id_ = engine::Log::AddCallback([this](const std::string& m, const std::string&, engine::LogType t) {
            lines.push_back({m, t});
        });
    }
    ~LogCapture() { engine::Log::RemoveCallback(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(const std::string& message) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.message == message; }));
    }
    int CountStartingWith(const std::string& prefix, engine::LogType type) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) {
            return l.type == type && l.message.rfind(prefix, 0) == 0;
        }));
    }

    std::vector<Line> lines;

private:
    int id_ = 0;
};
