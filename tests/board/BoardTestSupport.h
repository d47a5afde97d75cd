/*
 * Gathers the includes for board tests and joins the assets path at compile time.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardGenerator.h"
#include "engine/Log.h"
#include "support/DataErrorOf.h"
#include "support/LogCapture.h"
#include "support/MutedLog.h"

inline const char* kAssets = EQUAGRID_SOURCE_DIR "/assets";

