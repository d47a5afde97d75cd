#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardGenerator.h"
#include "core/DataError.h"
#include "engine/Log.h"
#include "support/LogCapture.h"
#include "support/MutedLog.h"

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
