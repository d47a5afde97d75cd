/*
 * Turns one date and the list of won days into the month's grid, and answers which day can be
 * played and how large a cell may be. Days are stored in order from the 1st, so day n sits at
 * index n - 1, which DailyDate relies on.
 */
#include "modes/DailyCalendar.h"

#include <algorithm>

#include "modes/DailyMonthProgress.h"

DailyCalendar::DailyCalendar(engine::DateTime today, const std::vector<int>& completedDailys)
    : today(today), emptyCells(engine::DateTime(today.Year(), today.Month(), 1).DayOfWeek()) {
    const int count = engine::DateTime::DaysInMonth(today.Year(), today.Month());
    for (int d = 1; d <= count; ++d) {
        const bool completed = std::find(completedDailys.begin(), completedDailys.end(), d) != completedDailys.end();
        const bool playable = !completed && d <= today.Day();
        days.push_back({d, playable, completed});
        // Days run upwards, so the last assignment leaves the latest playable day: on the 10th
        // with 9 and 10 won, it is 8.
        if (playable) preselectedDay = d;
    }
}

DailyCalendar DailyCalendar::Open(PlayerData& data, engine::DateTime now) {
    // The trophy comes first, while the finished month's record is still there to judge;
    // StartMonth then begins the new one.
    DailyMonthProgress::AwardTrophy(data, now);
    DailyMonthProgress::StartMonth(data, now);
    return DailyCalendar(now, data.monthDailyGames.completedDailys);
}

std::optional<engine::DateTime> DailyCalendar::DailyDate(int selectedDay) const {
    // The range is tested before the index is used, so 0, meaning no selection, ends here too.
    if (selectedDay < 1 || selectedDay > static_cast<int>(days.size()) || !days[selectedDay - 1].isCanBePlayed) return std::nullopt;
    return engine::DateTime(Year(), Month(), selectedDay, 0, 0, 0, today.Kind());
}

float DailyCalendar::CellSide(int columns, int cells, float width, float height) {
    // Rounds up to whole rows: 37 cells in 7 columns give 43 / 7 = 6. No cells would give 0 rows,
    // so at least 1 is kept for the division below; columns must not be 0.
    const int rows = std::max(1, (cells + columns - 1) / columns);
    // The tighter direction decides: 700 by 540 with 7 columns and 6 rows gives min(100, 90) = 90.
    return std::min(width / static_cast<float>(columns), height / static_cast<float>(rows));
}
