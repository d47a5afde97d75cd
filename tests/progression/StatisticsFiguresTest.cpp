/*
 * Checks how a difficulty's raw record becomes the five texts of the statistics page, and how a
 * reset clears the records. The first test runs a table of records through Of and compares text by
 * text; the second resets filled data and inspects both the objects and their JSON.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/PlayerData.h"
#include "progression/StatisticsFigures.h"

TEST(StatisticsFigures, EachRecordShowsItsCountsRateAndTimes) {
    struct Case {
        PlayerData::Statistics record;
        StatisticsFigures shown;
    };
    // A dash stands for a missing figure: the rate without starts, the best time when its flag is
    // false, the average without wins. Halves round to the even number, so 1 of 8 is 12.5 and
    // shows 12%, while 3 of 8 is 37.5 and shows 38%. Averages drop the fraction: 231 / 2 gives 115
    // seconds, 01:55. Minutes run past 59 without hours. In the last case INT_MIN / -1 does not
    // fit an int, and the text equals INT_MAX seconds: 35791394 * 60 + 7.
    const Case cases[] = {
        {{0, 0, false, 0, 0}, {"0", "0", "-", "-", "-"}},
        {{8, 1, true, 65, 65}, {"8", "1", "12%", "01:05", "01:05"}},
        {{8, 3, true, 0, 0}, {"8", "3", "38%", "00:00", "00:00"}},
        {{3, 2, false, 0, 0}, {"3", "2", "67%", "-", "00:00"}},
        {{5, 2, true, 100, 231}, {"5", "2", "40%", "01:40", "01:55"}},
        {{1, 1, true, 7500, 7500}, {"1", "1", "100%", "125:00", "125:00"}},
        {{2, 0, true, 30, 0}, {"2", "0", "0%", "00:30", "-"}},
        // Wins of continued games count while their starts do not; a reset mid-game leaves a win.
        {{3, 5, true, 40, 500}, {"3", "5", "100%", "00:40", "01:40"}},
        {{0, 1, true, 40, 40}, {"0", "1", "-", "00:40", "00:40"}},
        {{2147483647, 2147483647, true, 59, INT_MAX}, {"2147483647", "2147483647", "100%", "00:59", "00:01"}},
        {{1, -1, false, 0, INT_MIN}, {"1", "-1", "-100%", "-", "35791394:07"}},
    };
    for (const Case& c : cases) {
        const StatisticsFigures shown = StatisticsFigures::Of(c.record);
        EXPECT_EQ(shown.gamesStarted, c.shown.gamesStarted);
        EXPECT_EQ(shown.gamesWon, c.shown.gamesWon);
        EXPECT_EQ(shown.winRate, c.shown.winRate) << c.record.gamesWon << " of " << c.record.gamesStarted;
        EXPECT_EQ(shown.bestTime, c.shown.bestTime) << c.record.bestTime;
        EXPECT_EQ(shown.averageTime, c.shown.averageTime) << c.record.totalTime << " / " << c.record.gamesWon;
    }
}

TEST(StatisticsFigures, AResetZeroesEveryDifficultyAndKeepsAchievementsAndTrophies) {
    PlayerData data;
    // Only two difficulties are filled, and Hard comes first, yet the JSON below must list all
    // four from Easy to Insane.
    data.allStatistics = {{Difficulty::Hard, {4, 2, true, 50, 120}}, {Difficulty::Easy, {9, 9, true, 10, 90}}};
    data.achievements["FirstWin"] = engine::DateTime(2025, 3, 5);
    data.allTrophies.emplace_back(2025, 2);
    StatisticsFigures::ResetStatistics(data);
    EXPECT_EQ(data.allStatistics, PlayerData().allStatistics);
    EXPECT_NE(data.ToJsonText().find(
                  R"("allStatistics":{"Easy":{"gamesStarted":0,"gamesWon":0,"isBestTimeSet":false,"bestTime":0,"totalTime":0},)"
                  R"("Normal":{"gamesStarted":0,"gamesWon":0,"isBestTimeSet":false,"bestTime":0,"totalTime":0},)"
                  R"("Hard":{"gamesStarted":0,"gamesWon":0,"isBestTimeSet":false,"bestTime":0,"totalTime":0},)"
                  R"("Insane":{"gamesStarted":0,"gamesWon":0,"isBestTimeSet":false,"bestTime":0,"totalTime":0}})"),
              std::string::npos);
    EXPECT_TRUE(data.achievements.ContainsKey("FirstWin"));
    EXPECT_EQ(data.allTrophies.size(), 1u);
    EXPECT_EQ(StatisticsFigures::Of(data.allStatistics[Difficulty::Hard]), (StatisticsFigures{"0", "0", "-", "-", "-"}));
}
