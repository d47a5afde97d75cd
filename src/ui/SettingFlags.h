#pragma once

#include "core/PlayerData.h"

// The four on/off settings of the save record, as the settings switches name them.
enum class SettingType { Sound = 0, Timer = 1, LargeFont = 2, SlashDivisionSign = 3 };

namespace SettingFlags {

// The stored flag of a setting; std::out_of_range for a value outside the four.
bool& Stored(PlayerData& record, SettingType type);

// Stores the value, announces the change to those who show it (the clock only when
// `announcesTimer`; the sound module reads its flag at every sound) and writes the save file.
// std::out_of_range, with nothing stored, for a type outside the four.
void Change(SettingType type, bool value, bool announcesTimer);

}  // namespace SettingFlags
