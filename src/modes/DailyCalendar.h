#pragma once

#include <optional>
#include <vector>

#include "core/PlayerData.h"
#include "engine/DateTime.h"

// One month of the daily challenge as the calendar shows it, from the one clock reading taken when
// it opens: weeks from Sunday in seven columns, empty cells before the 1st, then every day of the
// month. Days up to today that are not won yet can be played; the latest of them is preselected.
// The board started, the trophy shown and the month grid all follow that reading, so a calendar
// left open over midnight still plays a day of the month it shows.
class DailyCalendar {
public:
    static constexpr int Columns = 7;

    struct Day {
        int day = 0;
        bool isCanBePlayed = false;
        bool isCompleted = false;
    };

    DailyCalendar(engine::DateTime today, const std::vector<int>& completedDailys);
    // Opening the calendar: the trophy of a finished month, the new month's record, then the grid.
    // The caller saves the record.
    static DailyCalendar Open(PlayerData& data, engine::DateTime now);

    engine::DateTime Today() const { return today; }
    int Year() const { return today.Year(); }
    int Month() const { return today.Month(); }
    // The cells before the 1st: its weekday, Sunday 0.
    int EmptyCells() const { return emptyCells; }
    const std::vector<Day>& Days() const { return days; }
    int CellCount() const { return emptyCells + static_cast<int>(days.size()); }
    // 0 when every day up to today is won.
    int PreselectedDay() const { return preselectedDay; }
    // The board date of a selected day: that day of this month at 00:00; none for a day that cannot
    // be played (no day selected, or one outside the month).
    std::optional<engine::DateTime> DailyDate(int selectedDay) const;

    // The side of the square cells that fit `cells` in rows of `columns` into the grid's size.
    static float CellSide(int columns, int cells, float width, float height);

private:
    engine::DateTime today;
    int emptyCells = 0;
    std::vector<Day> days;
    int preselectedDay = 0;
};
