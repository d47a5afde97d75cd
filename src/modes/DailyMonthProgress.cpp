/*
 * Turns a month of won days into one trophy and then moves the save record on to the new month.
 * AwardTrophy has to run before StartMonth, because StartMonth replaces the record and with it the
 * old month's won days and earned mark.
 */
#include "modes/DailyMonthProgress.h"

#include <set>

#include "progression/TrophyRoom.h"

DailyMonthProgress::YearMonth DailyMonthProgress::TrackedMonth(const PlayerData::MonthDailyGames& record, engine::DateTime today) {
    const bool namesMonth = record.year >= 1 && record.year <= 9999 && record.month >= 1 && record.month <= 12;
    return namesMonth ? YearMonth{record.year, record.month} : YearMonth{today.Year(), today.Month()};
}

bool DailyMonthProgress::IsEveryDayWon(const std::vector<int>& completedDailys, YearMonth month) {
    const int days = engine::DateTime::DaysInMonth(month.year, month.month);
    std::set<int> won;
    // Numbers outside the month are dropped before counting, so in a 30-day month a stored 31
    // cannot stand in for a missing day.
    for (int day : completedDailys)
        if (day >= 1 && day <= days) won.insert(day);
    return static_cast<int>(won.size()) == days;
}

void DailyMonthProgress::AwardTrophy(PlayerData& data, engine::DateTime today) {
    PlayerData::MonthDailyGames& record = data.monthDailyGames;
    const YearMonth month = TrackedMonth(record, today);
    if (record.isEarned || !IsEveryDayWon(record.completedDailys, month)) return;
    record.isEarned = true;
    if (!TrophyRoom::IsEarned(data.allTrophies, month.year, month.month)) data.allTrophies.emplace_back(month.year, month.month);
}

void DailyMonthProgress::StartMonth(PlayerData& data, engine::DateTime today) {
    if (data.monthDailyGames.year != today.Year() || data.monthDailyGames.month != today.Month())
        data.monthDailyGames = PlayerData::MonthDailyGames{today.Year(), today.Month(), false, {}};
}
