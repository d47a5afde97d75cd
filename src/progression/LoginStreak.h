#pragma once

#include "core/PlayerData.h"
#include "engine/DateTime.h"

// The days-in-a-row counter: it grows by one on the calendar day after the last counted one and
// starts again at 1 after a gap or when the clock went back; the first day ever counts 0. Days are
// calendar days of the device's zone, never elapsed hours, and the last counted day is the one the
// save file spells, whatever zone the device has moved to since.
class LoginStreak {
public:
    // Counts the launch at `now` into the DaysInRow counter and `lastLoginDate`, with its log lines.
    static void Count(PlayerData& data, engine::DateTime now);
};
