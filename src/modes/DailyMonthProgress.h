#pragma once

#include <vector>

#include "core/PlayerData.h"
#include "engine/DateTime.h"

// The daily challenge's month in the save record. A month whose every day was won earns its
// trophy once, at the latest when the calendar first opens in a later month; a calendar opened in
// another month then starts that month's empty record.
class DailyMonthProgress {
public:
    struct YearMonth {
        int year = 0;
        int month = 0;
        bool operator==(const YearMonth&) const = default;
    };

    // The record's year and month; today's when it names no month (unset, a month outside 1 to 12
    // or a year outside 1 to 9999).
    static YearMonth TrackedMonth(const PlayerData::MonthDailyGames& record, engine::DateTime today);
    // Every day from 1 to the month's last is among the won days; a day listed twice counts once.
    static bool IsEveryDayWon(const std::vector<int>& completedDailys, YearMonth month);
    // Marks the tracked month earned once every day of it was won, and adds its trophy unless the
    // room has it already (the clock set back can reopen a month).
    static void AwardTrophy(PlayerData& data, engine::DateTime today);
    // A new empty record for today's month when the record tracks another.
    static void StartMonth(PlayerData& data, engine::DateTime today);
};
