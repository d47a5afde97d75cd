/*
 * Checks the functions that keep achievement counters in the player's record and compare them with
 * the thresholds of the achievement asset. Create fills in missing counters, CountGames derives
 * two of them from the game statistics, NewlyReached lists the achievements now due, and Log
 * prints the record. They share no state beyond the PlayerData passed in, so the tests build one
 * by hand without scenes or modules.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "progression/AchievementCounters.h"
#include "support/LogCapture.h"

namespace {

// The counter must already be in the record, because the result of Find is used unchecked.
int Counter(const PlayerData& data, AchievementType type) { return data.achievementsProgress.Find(type)->currentValue; }

AchievementEntry Entry(const char* id, AchievementType type, int value) { return {id, type, value, "medal", {}}; }

}  // namespace

// The record keeps insertion order: DaysInRow was there first and stays in front with its 5, and
// the two missing counters follow it with 0.
TEST(AchievementCounters, MissingCountersAreAddedInDeclarationOrderAndExistingOnesKept) {
    PlayerData data;
    data.achievementsProgress[AchievementType::DaysInRow].currentValue = 5;
    AchievementCounters::Create(data);
    std::vector<std::pair<AchievementType, int>> counters;
    for (const auto& [type, progress] : data.achievementsProgress) counters.emplace_back(type, progress.currentValue);
    EXPECT_EQ(counters, (std::vector<std::pair<AchievementType, int>>{
                            {AchievementType::DaysInRow, 5}, {AchievementType::GamesWon, 0}, {AchievementType::OverallGames, 0}}));
}

TEST(AchievementCounters, GameCountersAreTheSumsOfTheStatisticsWithinTheIntRange) {
    struct Case {
        int won[4], started[4];
        int gamesWon, overallGames;
    };
    // The third case would overflow an int: INT_MAX + 1 has to stay at INT_MAX. In the fourth,
    // INT_MIN + INT_MIN stops at INT_MIN, while INT_MAX - 5 is in range and comes out exact.
    const Case cases[] = {
        {{1, 2, 3, 4}, {10, 20, 30, 40}, 10, 100},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
        {{INT_MAX, 1, 0, 0}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, INT_MAX, INT_MAX},
        {{INT_MAX, -5, 0, 0}, {INT_MIN, INT_MIN, 0, 0}, INT_MAX - 5, INT_MIN},
    };
    for (const Case& c : cases) {
        PlayerData data;
        data.achievementsProgress[AchievementType::GamesWon].currentValue = 99;  // replaced, not added to
        int i = 0;
        // Relies on a fresh PlayerData already holding an entry for each of the four difficulties.
        // The index moves on in the second assignment, after both arrays were read at the same
        // place.
        for (auto& [difficulty, statistics] : data.allStatistics) {
            statistics.gamesWon = c.won[i];
            statistics.gamesStarted = c.started[i++];
        }
        AchievementCounters::CountGames(data);
        EXPECT_EQ(Counter(data, AchievementType::GamesWon), c.gamesWon) << c.won[0];
        EXPECT_EQ(Counter(data, AchievementType::OverallGames), c.overallGames) << c.started[0];
    }
}

TEST(AchievementCounters, ReachedAchievementsComeByCounterThenAssetOrderAndEarnedOnesStayOut) {
    // The asset mixes the counters and puts Won5 before Won1 on purpose, so sorting by threshold
    // or keeping plain asset order would both give a different list.
    AchievementsData asset{{Entry("Streak", AchievementType::DaysInRow, 0), Entry("Won5", AchievementType::GamesWon, 5),
                            Entry("Started1", AchievementType::OverallGames, 1), Entry("Won1", AchievementType::GamesWon, 1),
                            Entry("Won100", AchievementType::GamesWon, 100), Entry("Won2", AchievementType::GamesWon, 2)}};
    PlayerData data;
    data.achievementsProgress[AchievementType::DaysInRow].currentValue = 0;
    data.achievementsProgress[AchievementType::OverallGames].currentValue = 7;
    data.achievementsProgress[AchievementType::GamesWon].currentValue = 5;
    // With 5 wins the thresholds 5, 1 and 2 are met and 100 is not. Streak needs 0 and has 0, so
    // reaching a threshold means equal or above. The counters were also inserted in another order
    // than the result shows, so the record's order does not decide it.
    EXPECT_EQ(AchievementCounters::NewlyReached(asset, data),
              (std::vector<std::string>{"Won5", "Won1", "Won2", "Started1", "Streak"}));
    data.achievements["Won1"] = engine::DateTime(2025, 3, 5);
    data.achievements["Streak"] = engine::DateTime(2025, 3, 5);
    EXPECT_EQ(AchievementCounters::NewlyReached(asset, data), (std::vector<std::string>{"Won5", "Won2", "Started1"}));
    // A lowered counter (statistics reset) takes nothing earned away and queues nothing new.
    data.achievementsProgress[AchievementType::GamesWon].currentValue = 0;
    EXPECT_EQ(AchievementCounters::NewlyReached(asset, data), (std::vector<std::string>{"Started1"}));
}

TEST(AchievementCounters, EveryCounterIsLoggedInTheRecordsOrder) {
    PlayerData data;
    data.achievementsProgress[AchievementType::DaysInRow].currentValue = 3;
    AchievementCounters::Create(data);
    data.achievementsProgress[AchievementType::GamesWon].currentValue = 12;
    // Capturing starts after Create, so the comparison covers just the lines written by Log.
    LogCapture log;
    AchievementCounters::Log(data);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"[Achievements] DaysInRow = 3", "[Achievements] GamesWon = 12",
                                                        "[Achievements] OverallGames = 0"}));
}
