#pragma once

#include "engine/Log.h"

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
