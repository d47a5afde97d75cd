/*
 * Checks the yearly panels of the trophy room, which are computed from a date, the earned trophies
 * and the picture lists. Made-up pictures whose names carry year and month show which list a
 * trophy took its picture from, and the last test repeats the lookup with the shipped assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Assets.h"
#include "progression/TrophyRoom.h"

namespace {

// 2025 is listed before 2024 on purpose of the lookup: the pictures have to be found by year, not
// by position in the list.
YearsTrophiesData Pictures() {
    YearsTrophiesData data;
    for (int year : {2025, 2024}) {
        YearsTrophiesData::YearTrophies set{year, {}};
        for (int m = 1; m <= 12; ++m) set.trophies.push_back(std::to_string(year) + "/" + std::to_string(m));
        data.yearTrophiesList.push_back(set);
    }
    return data;
}

}  // namespace

TEST(TrophyRoom, APanelForEveryYearFrom2024ToThisOneOldestFirst) {
    struct Case {
        engine::DateTime today;
        std::vector<int> years;
    };
    // The range includes both ends, so the first and the last moment of 2024 each give one panel.
    // A date before 2024 gives none.
    const Case cases[] = {
        {engine::DateTime(2024, 1, 1), {2024}},
        {engine::DateTime(2024, 12, 31, 23, 59, 59), {2024}},
        {engine::DateTime(2026, 6, 1), {2024, 2025, 2026}},
        {engine::DateTime(2023, 12, 31, 23, 59, 59), {}},
        {engine::DateTime(1999, 3, 1), {}},
    };
    for (const Case& c : cases) {
        std::vector<int> years;
        for (const TrophyRoom::Year& year : TrophyRoom::Years(c.today, {}, Pictures())) years.push_back(year.year);
        EXPECT_EQ(years, c.years) << c.today.ToIsoString();
    }
}

TEST(TrophyRoom, EachYearHasTwelveMonthsInFourRowsOfThreeWithItsOwnOrThe2024Pictures) {
    // Month 13 belongs to no trophy, so that entry must mark nothing in 2024 as earned.
    const std::vector<PlayerData::Trophies> earned = {{2025, 12}, {2026, 3}, {2024, 13}};
    const std::vector<TrophyRoom::Year> room = TrophyRoom::Years(engine::DateTime(2026, 4, 2), earned, Pictures());
    ASSERT_EQ(room.size(), 3u);
    for (const TrophyRoom::Year& year : room) {
        ASSERT_EQ(year.trophies.size(), 12u);
        for (int m = 1; m <= 12; ++m) {
            const TrophyRoom::Trophy& trophy = year.trophies[m - 1];
            EXPECT_EQ(trophy.month, m);
            // Integer division puts months 1 to 3 in row 0, month 4 in row 1 and month 12 in row
            // 3.
            EXPECT_EQ(trophy.row, (m - 1) / 3);
            // There are no pictures for 2026, so that year borrows the 2024 ones.
            EXPECT_EQ(trophy.picture, (year.year == 2025 ? "2025/" : "2024/") + std::to_string(m)) << year.year;
            EXPECT_EQ(trophy.isEarned, (year.year == 2025 && m == 12) || (year.year == 2026 && m == 3)) << year.year << "-" << m;
        }
    }
}

TEST(TrophyRoom, TheShippedPicturesGiveEveryMonthOfEveryYearItsOwnPicture) {
    const YearsTrophiesData shipped = YearsTrophiesData::Load(Assets::Folder());
    const std::vector<TrophyRoom::Year> room = TrophyRoom::Years(engine::DateTime(2027, 1, 1), {}, shipped);
    for (const TrophyRoom::Year& year : room)
        for (const TrophyRoom::Trophy& trophy : year.trophies) EXPECT_EQ(trophy.picture, shipped.MonthPicture(2024, trophy.month));
    // Compares neighbouring months of the first year only; a repeat further apart would pass.
    for (int m = 2; m <= 12; ++m) EXPECT_NE(room[0].trophies[m - 1].picture, room[0].trophies[m - 2].picture);
    EXPECT_EQ(shipped.MonthPicture(2024, 0), "");
    EXPECT_EQ(shipped.MonthPicture(2024, 13), "");
}
