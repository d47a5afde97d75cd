/*
 * Checks the daily calendar with fixed dates, so no result depends on the real clock. A calendar
 * built from a date and a list of won days gives the grid, the playable days and the preselected
 * day. Open works on the player's data instead and changes it: a fully won month adds a trophy,
 * and a record of another month gives way to an empty one for the current month. Several tests
 * therefore open the calendar repeatedly on the same data, where the order of the openings
 * matters.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "modes/DailyCalendar.h"
#include "modes/DailyMonthProgress.h"
#include "progression/TrophyRoom.h"

using engine::DateTime;
using engine::DateTimeKind;

namespace {

// Every day from 1 to `last`, in order: DaysUpTo(28) is a fully won February of a common year.
std::vector<int> DaysUpTo(int last) {
    std::vector<int> days(last);
    std::iota(days.begin(), days.end(), 1);
    return days;
}

// Noon unless a test names the time; those about midnight or late play pass their own hour.
DateTime Local(int y, int m, int d, int h = 12, int mi = 0) { return DateTime(y, m, d, h, mi, 0, DateTimeKind::Local); }

}  // namespace

TEST(DailyCalendar, AMonthStartsInTheColumnOfItsFirstWeekdayFromSunday) {
    struct Case {
        int year, month;
        int emptyCells, days, rows;
    };
    // The first seven months start on Sunday through Saturday in turn, giving 0 to 6 empty cells.
    // The February rows cover the leap rule: 2024 and 2000 have 29 days, 2100 has 28.
    const Case cases[] = {
        {2025, 6, 0, 30, 5}, {2025, 9, 1, 30, 5}, {2025, 4, 2, 30, 5}, {2025, 1, 3, 31, 5}, {2025, 5, 4, 31, 5},
        {2025, 8, 5, 31, 6}, {2025, 3, 6, 31, 6}, {2024, 2, 4, 29, 5}, {2100, 2, 1, 28, 5}, {2000, 2, 2, 29, 5},
    };
    for (const Case& c : cases) {
        const DailyCalendar calendar(Local(c.year, c.month, 1), {});
        EXPECT_EQ(calendar.EmptyCells(), c.emptyCells) << c.year << "-" << c.month;
        ASSERT_EQ(calendar.Days().size(), static_cast<size_t>(c.days)) << c.year << "-" << c.month;
        EXPECT_EQ(calendar.Days().back().day, c.days);
        EXPECT_EQ(calendar.CellCount(), c.emptyCells + c.days);
        // Rounds up to whole rows: August 2025 has 5 + 31 = 36 cells, and (36 + 6) / 7 gives 6.
        EXPECT_EQ((calendar.CellCount() + DailyCalendar::Columns - 1) / DailyCalendar::Columns, c.rows) << c.year << "-" << c.month;
    }
    // Built from the 20th, not the 1st: the grid depends on the month alone.
    EXPECT_EQ(DailyCalendar(Local(2025, 3, 20), {}).CellCount(), 37) << "March 2025: 6 empty cells and 31 days";
}

TEST(DailyCalendar, CellsAreSquaresOfTheSmallerOfWidthPerColumnAndHeightPerRow) {
    // 34 cells in 7 columns need 5 rows, so a cell may be 700 / 7 = 100 wide but only 400 / 5 = 80
    // high, and the smaller value wins.
    EXPECT_FLOAT_EQ(DailyCalendar::CellSide(7, 34, 700, 400), 80);   // 5 rows
    EXPECT_FLOAT_EQ(DailyCalendar::CellSide(7, 34, 700, 1000), 100);
    EXPECT_FLOAT_EQ(DailyCalendar::CellSide(7, 37, 700, 600), 100);  // 6 rows
    EXPECT_FLOAT_EQ(DailyCalendar::CellSide(7, 36, 700, 540), 90);
}

TEST(DailyCalendar, DaysUpToTodayNotYetWonArePlayableAndTheLatestIsPreselected) {
    struct Case {
        std::vector<int> won;
        int preselected;
    };
    // Today is 10 January in each case, and 0 means no day is left to preselect. With 10, 9, 8 and
    // 2 won the choice falls on 7; won days after today do not move it.
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 10},
        {{10}, 9},
        {{10, 9, 8, 2}, 7},
        {DaysUpTo(10), 0},
        {{}, 10},
        {{11, 12, 31}, 10},
    };
    for (const Case& c : cases) {
        const DailyCalendar calendar(Local(2025, 1, 10, 18), c.won);
        EXPECT_EQ(calendar.PreselectedDay(), c.preselected);
        for (const DailyCalendar::Day& day : calendar.Days()) {
            const bool won = std::find(c.won.begin(), c.won.end(), day.day) != c.won.end();
            // A listed day counts as completed even when it lies after today, as 11, 12 and 31 do
            // in the last case.
            EXPECT_EQ(day.isCompleted, won) << day.day;
            EXPECT_EQ(day.isCanBePlayed, !won && day.day <= 10) << day.day;
        }
        // Asking for day 0 gives no date, so the "nothing left" result can be passed on without a
        // special case.
        EXPECT_EQ(calendar.DailyDate(c.preselected).has_value(), c.preselected != 0);
    }
}

TEST(DailyCalendar, TheBoardDateIsADayOfTheMonthShownAtMidnight) {
    const DailyCalendar calendar(Local(2025, 1, 12, 21, 45), {3});
    const std::optional<DateTime> date = calendar.DailyDate(12);
    ASSERT_TRUE(date);
    // The calendar was opened at 21:45, yet the board's date carries no time of day.
    EXPECT_EQ(date->Ticks(), DateTime(2025, 1, 12).Ticks());
    EXPECT_EQ(calendar.DailyDate(5)->Ticks(), DateTime(2025, 1, 5).Ticks());
    // Day 3 is won, 13 and 31 are still to come, and 0, 32 and -1 are not days of January.
    for (int day : {0, 3, 13, 31, 32, -1}) EXPECT_FALSE(calendar.DailyDate(day)) << day << " cannot be played";
}

// The calendar reads the clock once when it opens; played after midnight it still starts the day
// it shows, and the next opening moves on to the new month.
TEST(DailyCalendar, ACalendarLeftOpenFrom31JanuaryInto1FebruaryPlaysThe31st) {
    PlayerData data;
    // The fields are year, month, whether the trophy was earned, and the won days. Only the 31st
    // is missing.
    data.monthDailyGames = {2025, 1, false, DaysUpTo(30)};
    const DailyCalendar open = DailyCalendar::Open(data, Local(2025, 1, 31, 23, 59));
    ASSERT_EQ(open.PreselectedDay(), 31);
    EXPECT_EQ(open.DailyDate(31)->Ticks(), DateTime(2025, 1, 31).Ticks());

    data.monthDailyGames.completedDailys.push_back(31);  // the end screen books the day it was given
    const DailyCalendar next = DailyCalendar::Open(data, Local(2025, 2, 1, 0, 1));
    EXPECT_EQ(data.allTrophies, (std::vector<PlayerData::Trophies>{{2025, 1}}));
    EXPECT_EQ(data.monthDailyGames, (PlayerData::MonthDailyGames{2025, 2, false, {}}));
    EXPECT_EQ(next.PreselectedDay(), 1);
    // 1 February 2025 is a Saturday, the last column, so six cells stay empty before it.
    EXPECT_EQ(next.EmptyCells(), 6);
}

TEST(DailyCalendar, AFinishedMonthEarnsItsTrophyOnceThenTheNewMonthStarts) {
    // Opens the calendar three times from `opened` over `record`; `trophies` is what the room holds.
    auto check = [](const std::string& name, const PlayerData::MonthDailyGames& record, DateTime opened,
                    const std::vector<PlayerData::Trophies>& trophies) {
        PlayerData data;
        data.monthDailyGames = record;
        DailyCalendar::Open(data, opened);
        EXPECT_EQ(data.allTrophies, trophies) << name;
        // Opened in another month, the record is replaced, so only the trophy list still shows the
        // win. Opened in the same month, the record stays and its earned flag must agree with the
        // list.
        if (record.year != opened.Year() || record.month != opened.Month())
            EXPECT_EQ(data.monthDailyGames, (PlayerData::MonthDailyGames{opened.Year(), opened.Month(), false, {}})) << name;
        else
            EXPECT_EQ(data.monthDailyGames.isEarned, !trophies.empty()) << name;
        // A minute and a day later nothing may be added. For the case opened on 28 February at
        // 22:00, the second step crosses into March with the month already earned.
        DailyCalendar::Open(data, opened.AddSeconds(60));
        DailyCalendar::Open(data, opened.AddDays(1));
        EXPECT_EQ(data.allTrophies, trophies) << name << ": opened again";
    };
    std::vector<int> twiceFive = DaysUpTo(28);
    twiceFive[5] = 5;  // 28 entries, day 6 missing
    // 27 real days and four outside the month make 31 entries, more than February's 28 days, so
    // counting entries would wrongly give a trophy.
    std::vector<int> outside = DaysUpTo(27);
    outside.insert(outside.end(), {0, 29, 31, -2});
    check("February on 1 March", {2025, 2, false, DaysUpTo(28)}, Local(2025, 3, 1, 0, 0), {{2025, 2}});
    check("leap February", {2024, 2, false, DaysUpTo(29)}, Local(2024, 3, 1), {{2024, 2}});
    check("leap February short of the 29th", {2024, 2, false, DaysUpTo(28)}, Local(2024, 3, 1), {});
    check("February months later", {2025, 2, false, DaysUpTo(28)}, Local(2025, 7, 14), {{2025, 2}});
    check("February on its last day", {2025, 2, false, DaysUpTo(28)}, Local(2025, 2, 28, 22), {{2025, 2}});
    check("a day listed twice", {2025, 2, false, twiceFive}, Local(2025, 3, 1), {});
    check("days outside the month", {2025, 2, false, outside}, Local(2025, 3, 1), {});
    check("December into the new year", {2025, 12, false, DaysUpTo(31)}, Local(2026, 1, 1, 0, 30), {{2025, 12}});
    // The earned flag says the trophy was given before, so none is added even though this list of
    // trophies is empty.
    check("a month already earned", {2025, 2, true, DaysUpTo(28)}, Local(2025, 3, 1), {});
    check("an empty new record", {0, 0, false, {}}, Local(2025, 3, 1), {});
}

TEST(DailyCalendar, AMonthReopenedByTheClockSetBackAddsNoSecondTrophy) {
    PlayerData data;
    data.monthDailyGames = {2025, 2, false, DaysUpTo(28)};
    DailyCalendar::Open(data, Local(2025, 3, 1));
    DailyCalendar::Open(data, Local(2025, 2, 1));  // the clock set back: a fresh February
    // The reopened February has lost its earned flag, so the flag cannot prevent a second trophy
    // here; the trophy already in the list has to.
    EXPECT_EQ(data.monthDailyGames, (PlayerData::MonthDailyGames{2025, 2, false, {}}));
    data.monthDailyGames.completedDailys = DaysUpTo(28);
    DailyCalendar::Open(data, Local(2025, 2, 28));
    EXPECT_TRUE(data.monthDailyGames.isEarned);
    EXPECT_EQ(data.allTrophies, (std::vector<PlayerData::Trophies>{{2025, 2}}));
}

TEST(DailyCalendar, ARecordNamingNoMonthCountsAsUnset) {
    struct Case {
        int year, month;
    };
    // Zero, negative and too large values are covered in both fields. The last month is the
    // smallest int, written as a subtraction because its digits alone do not fit an int.
    for (const Case c : {Case{0, 0}, Case{2025, 0}, Case{0, 3}, Case{2025, 13}, Case{2025, -4}, Case{-1, 3}, Case{10000, 3},
                         Case{2147483647, -2147483647 - 1}}) {
        const PlayerData::MonthDailyGames record{c.year, c.month, false, {1, 2, 3}};
        // A record without a real month falls back to the month of the given date.
        EXPECT_EQ(DailyMonthProgress::TrackedMonth(record, Local(2025, 3, 9)), (DailyMonthProgress::YearMonth{2025, 3}));
        PlayerData data;
        data.monthDailyGames = record;
        const DailyCalendar calendar = DailyCalendar::Open(data, Local(2025, 3, 9));
        EXPECT_TRUE(data.allTrophies.empty());
        // The won days 1 to 3 belong to no real month, so they are dropped and not carried into
        // March.
        EXPECT_EQ(data.monthDailyGames, (PlayerData::MonthDailyGames{2025, 3, false, {}})) << c.year << "-" << c.month;
        EXPECT_EQ(calendar.PreselectedDay(), 9);
    }
    // A real month far in the past is kept as it is; only then can a month finished long ago still
    // earn its trophy.
    EXPECT_EQ(DailyMonthProgress::TrackedMonth({1999, 12, false, {}}, Local(2025, 3, 9)), (DailyMonthProgress::YearMonth{1999, 12}));
}

// The trophy room of the new year shows the trophy the first opening of January gave December.
TEST(DailyCalendar, DecemberWonIntoTheNewYearLightsOnlyDecemberOf2025InANewYearPanel) {
    PlayerData data;
    data.monthDailyGames = {2025, 12, false, DaysUpTo(31)};
    const DateTime newYear = Local(2026, 1, 1, 0, 30);
    // Must come before the room is built: this opening puts December into the trophy list that the
    // room reads.
    DailyCalendar::Open(data, newYear);
    const std::vector<TrophyRoom::Year> room = TrophyRoom::Years(newYear, data.allTrophies, YearsTrophiesData{});
    // The year just begun is already the last of the three panels, although it has no trophy yet.
    ASSERT_EQ(room.size(), 3u);
    EXPECT_EQ(room.back().year, 2026);
    for (const TrophyRoom::Year& year : room)
        for (const TrophyRoom::Trophy& trophy : year.trophies)
            EXPECT_EQ(trophy.isEarned, year.year == 2025 && trophy.month == 12) << year.year << "-" << trophy.month;
}
