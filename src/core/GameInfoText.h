#pragma once

#include <string>

#include "core/GameEnums.h"
#include "core/PlayerData.h"

// What identifies a started game, in four lines: its layout, difficulty and type, its two seeds and
// its daily repeat count.
std::string GameInfoText(const PlayerData::CurrentGame& game, GameType gameType);
