/*
 * Checks the generated leaderboard against a controlled clock and save record. Launch adds the
 * three modules and starts them, and the tests then read the controller's list or write to the
 * shared player data and read again. The list depends on the day through DaySeed, while the entry
 * at its head follows the save record at the moment of asking. Relaunch must be followed by
 * another Launch before the controller or the services pointer is used again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameStateData.h"
#include "core/ServerTime.h"
#include "progression/LeaderboardController.h"
#include "progression/LeaderboardRanking.h"
#include "support/FakeGameServices.h"
#include "support/ModuleTest.h"

namespace {

// The leaderboard module over a save record, a clock and a scripted game-services client.
class LeaderboardControllerTest : public ModuleTest {
protected:
    // Takes the clock as a callable so that a test can fix the day or change the answer from one
    // reading to the next. The services pointer is set before StartModules because the sign-in
    // already happens during start-up.
    LeaderboardController& Launch(ServerTime::Clock clock) {
        DataStorage& storage = AddModule<DataStorage>("DataStorage");
        ServerTime& time = AddModule<ServerTime>("ServerTime", false, SerializableDateTime{}, std::move(clock));
        auto client = std::make_shared<FakeGameServices>();
        services = client.get();
        LeaderboardController& leaderboard =
            AddModule<LeaderboardController>("LeaderboardController", Regions(), client, LeaderboardIds{"endless-id", "quiz-id"});
        // The leaderboard comes last, after the save record and the clock it works from.
        StartModules({&storage, &time, &leaderboard});
        return leaderboard;
    }
    LeaderboardController& LaunchOn(engine::DateTime day) {
        // The day is captured by value: the clock is kept and called after this function's
        // parameter is gone.
        return Launch([day] { return day; });
    }
    // The process ends and starts again on the same data folder.
    void Relaunch() { ModuleTest::SetUp(); }

    static RegionsData Regions() { return GameStateData::Load(Assets::Folder()).regionsData; }
    // Copies the entries behind the player's, so the result can still be compared after a
    // Relaunch. The list must not be empty, since begin() + 1 steps over the player at its head.
    static std::vector<LeaderboardPlayer> Generated(LeaderboardController& leaderboard) {
        const std::vector<LeaderboardPlayer>& all = leaderboard.GetLeaderboardPlayers();
        return {all.begin() + 1, all.end()};
    }

    // Borrowed from the shared_ptr made in Launch. It does not keep the client alive, and each
    // Launch points it at a new one.
    FakeGameServices* services = nullptr;
};

TEST_F(LeaderboardControllerTest, OneDayGivesTheSameListAtEveryLaunchAndTheNextDayAnother) {
    const engine::DateTime day(2025, 3, 14, 9, 30);
    std::vector<LeaderboardPlayer> first = Generated(LaunchOn(day));
    ASSERT_EQ(first.size(), 399u);
    Relaunch();
    // Eight hours after 09:30 is 17:30 on the same date, so the seed is still 2025 + 14 = 2039.
    EXPECT_EQ(Generated(LaunchOn(day.AddSeconds(8 * 3600))), first) << "later the same day";
    Relaunch();
    std::vector<LeaderboardPlayer> next = Generated(LaunchOn(day.AddDays(1)));
    // Compares position by position. The next day's seed is 2040, and a few entries may still
    // agree by chance, so fewer than 20 matches of 399 pass rather than none.
    int same = 0;
    for (size_t i = 0; i < next.size(); ++i) same += next[i] == first[i];
    EXPECT_LT(same, 20) << "the next day's list is another";
}

TEST_F(LeaderboardControllerTest, TheSeedIsTakenFromOneReadingOfTheClock) {
    // The clock crosses midnight of the last day of the year between two readings.
    int readings = 0;
    // Readings one and two give 23:59:59.45 and 23:59:59.90 on 31 December, and later ones give 1
    // January. One reading yields 2024 + 31 = 2055 or 2025 + 1 = 2026; a year and a day taken on
    // either side of midnight would mix into 2024 + 1 = 2025.
    LeaderboardController& leaderboard = Launch([&readings] {
        ++readings;
        return readings <= 2 ? engine::DateTime(2024, 12, 31, 23, 59, 59).AddSeconds(readings * 0.45)
                             : engine::DateTime(2025, 1, 1, 0, 0, 0);
    });
    std::vector<LeaderboardPlayer> crossing = Generated(leaderboard);
    Relaunch();
    // The expected list is that of 31 December, so the reading behind the seed must be among the
    // first two.
    EXPECT_EQ(Generated(LaunchOn(engine::DateTime(2024, 12, 31, 12, 0, 0))), crossing);
}

// A date and the seed expected from it; the time of day defaults to midnight where a case leaves
// it out.
struct SeedCase {
    engine::DateTime day;
    int seed;
};

class DaySeedTest : public testing::TestWithParam<SeedCase> {};

TEST_P(DaySeedTest, IsTheYearPlusTheDayOfTheMonth) { EXPECT_EQ(LeaderboardController::DaySeed(GetParam().day), GetParam().seed); }

// The month plays no part: 5 January and 5 July 2025 both give 2025 + 5 = 2030. Different years
// can meet as well, as 2024 + 6 is also 2030. The last case has the largest day of a month, 2024 +
// 31 = 2055, one second before the year ends.
INSTANTIATE_TEST_SUITE_P(Days, DaySeedTest,
                         testing::Values(SeedCase{engine::DateTime(2025, 1, 5), 2030}, SeedCase{engine::DateTime(2024, 1, 6), 2030},
                                         SeedCase{engine::DateTime(2025, 7, 5, 23, 59, 59), 2030},
                                         SeedCase{engine::DateTime(2024, 12, 31, 23, 59, 59), 2055}));

TEST_F(LeaderboardControllerTest, GeneratedEntriesAreDrawnFromThePresetsScoresAndRegions) {
    LeaderboardController& leaderboard = LaunchOn(engine::DateTime(2025, 3, 14));
    std::set<std::string> regions;
    for (const RegionsData::Region& region : Regions().allRegions) regions.insert(region.name);
    std::set<std::string_view> presets(LeaderboardPlayer::presetNames.begin(), LeaderboardPlayer::presetNames.end());
    int guests = 0;
    for (const LeaderboardPlayer& player : Generated(leaderboard)) {
        EXPECT_FALSE(player.isRealPlayer);
        // rfind with position 0 looks only at the start of the name, so this is a prefix test.
        bool guest = player.playerName.rfind("Guest-", 0) == 0;
        guests += guest;
        if (guest) {
            // Six characters of prefix and five drawn ones make 11; substr(6) below leaves just
            // the drawn part.
            ASSERT_EQ(player.playerName.size(), 11u) << player.playerName;
            for (char c : player.playerName.substr(6)) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << player.playerName;
        } else {
            EXPECT_TRUE(presets.count(player.playerName)) << player.playerName;
        }
        bool product = player.score == 0;
        // A score is a base from 110 to 130 times a factor from 0 to 19, so the highest possible
        // is 130 * 19 = 2470. For example, 240 passes as 120 * 2. The loop ends at the first base
        // that fits, and zero is accepted beforehand.
        for (int base = 110; base <= 130 && !product; ++base) product = player.score % base == 0 && player.score / base < 20;
        EXPECT_TRUE(product) << player.score;
        // Must be fatal, because the next line dereferences the optional region.
        ASSERT_TRUE(player.region.has_value());
        EXPECT_TRUE(regions.count(*player.region)) << *player.region;
    }
    // The window of 121 to 279 lies around half of the 399 entries. The fixed day gives the same
    // list on each run, so the count does not vary between runs.
    EXPECT_GT(guests, 120);
    EXPECT_LT(guests, 280);
}

// Checking names at chosen indices catches an insertion or removal ahead of them, which the size
// and the uniqueness check would miss if one name replaced another.
TEST_F(LeaderboardControllerTest, ThePresetNamesStandAtTheirIndices) {
    const auto& names = LeaderboardPlayer::presetNames;
    ASSERT_EQ(names.size(), 55u);
    EXPECT_EQ(names[0], "53");
    EXPECT_EQ(names[1], "JustStorm");
    EXPECT_EQ(names[12], "RedHack");
    EXPECT_EQ(names[20], "BadCow");
    EXPECT_EQ(names[30], "DoorRush");
    std::set<std::string_view> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
}

TEST_F(LeaderboardControllerTest, ThePlayerStaysTheOneRealEntryAtTheHeadWhateverIsAsked) {
    LeaderboardController& leaderboard = LaunchOn(engine::DateTime(2025, 3, 14));
    std::vector<LeaderboardPlayer> generated = Generated(leaderboard);
    PlayerData& data = DataStorage::Instance().PlayerData;
    // The results are dropped on purpose: what matters is that asking for the top or for a ranking
    // neither reorders the module's list nor adds the player again. The score changes in each
    // round, ending at 1000 * 4 = 4000.
    for (int i = 0; i < 5; ++i) {
        data.endlessMaxScore = 1000 * i;
        leaderboard.GetTopPlayer();
        LeaderboardRanking::Ranked(leaderboard.GetLeaderboardPlayers(), LeaderboardType::World, data.region);
        LeaderboardRanking::Ranked(leaderboard.GetLeaderboardPlayers(), LeaderboardType::Country, data.region);
    }
    const std::vector<LeaderboardPlayer>& all = leaderboard.GetLeaderboardPlayers();
    ASSERT_EQ(all.size(), 400u);
    EXPECT_TRUE(all.front().isRealPlayer);
    EXPECT_EQ(all.front().score, 4000);
    int real = 0;
    for (const LeaderboardPlayer& player : all) real += player.isRealPlayer;
    EXPECT_EQ(real, 1);
    EXPECT_EQ(Generated(leaderboard), generated) << "the generated entries keep their order";
}

TEST_F(LeaderboardControllerTest, TheEntryOfThePlayerFollowsTheSaveRecord) {
    LeaderboardController& leaderboard = LaunchOn(engine::DateTime(2025, 3, 14));
    PlayerData& data = DataStorage::Instance().PlayerData;
    data.playerName = "Ada";
    data.region = "Spain";
    data.endlessMaxScore = 321;
    // Nothing is called between the writes and this read, so the entry has to be taken from the
    // save record when the list is asked for.
    EXPECT_EQ(leaderboard.GetLeaderboardPlayers().front(), (LeaderboardPlayer{"Ada", 321, "Spain", true}));
}

TEST_F(LeaderboardControllerTest, TheTopScoreAfterANewBestIsAtLeastThatBest) {
    LeaderboardController& leaderboard = LaunchOn(engine::DateTime(2025, 3, 14));
    PlayerData& data = DataStorage::Instance().PlayerData;
    int highest = 0;
    for (const LeaderboardPlayer& player : Generated(leaderboard)) highest = std::max(highest, player.score);
    // At an equal score the player wins because that entry stands first in the list.
    data.endlessMaxScore = highest;
    EXPECT_TRUE(leaderboard.GetTopPlayer().isRealPlayer) << "the player wins the tie";
    data.endlessMaxScore = highest + 1;
    EXPECT_EQ(leaderboard.GetTopPlayer().score, highest + 1);
    // Lowering the best again shows that the top is worked out anew and the earlier highest + 1 is
    // not remembered.
    data.endlessMaxScore = 10;
    EXPECT_EQ(leaderboard.GetTopPlayer().score, highest);
}

TEST_F(LeaderboardControllerTest, APostSendsTheStoredBestToTheTablesLeaderboard) {
    LeaderboardController& leaderboard = LaunchOn(engine::DateTime(2025, 3, 14));
    EXPECT_EQ(services->signIns, 1) << "signed in at start-up";
    // The sign-in is answered before the post, so the report is expected to go out at once.
    services->AnswerSignIn(platform::SignInStatus::Success);
    DataStorage::Instance().PlayerData.endlessMaxScore = 1234;
    leaderboard.PostScore(LeaderboardTable::Endless);
    ASSERT_EQ(services->reports.size(), 1u);
    // PostScore is given only the table; the score comes from the save record. The id is the first
    // of the two passed in Launch.
    EXPECT_EQ(services->reports[0].score, 1234);
    EXPECT_EQ(services->reports[0].leaderboardId, "endless-id");
}

}  // namespace
