/*
 * Checks ranking and top selection on a small hand-made list, without any module. List puts the
 * player ahead of five generated entries with deliberate ties, and Names reduces a result to the
 * order of its names. That order shows both the sorting by score and which of two equals comes
 * first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "progression/LeaderboardRanking.h"

namespace {

LeaderboardPlayer Entry(const char* name, int score, std::optional<std::string> region, bool real = false) {
    return {name, score, std::move(region), real};
}

// The player first, as the module keeps the list, then generated entries in generation order.
std::vector<LeaderboardPlayer> List(int playerScore, std::optional<std::string> playerRegion) {
    // The scores hold ties at 0 (A, C) and at 240 (B, E), with D alone on top at 2470. A player
    // score of 0, 240 or 2470 therefore ties with generated entries.
    return {Entry("Me", playerScore, std::move(playerRegion), true), Entry("A", 0, "Spain"), Entry("B", 240, "France"),
            Entry("C", 0, "France"), Entry("D", 2470, "Spain"), Entry("E", 240, "Spain")};
}

std::vector<std::string> Names(const std::vector<LeaderboardPlayer>& players) {
    std::vector<std::string> names;
    for (const LeaderboardPlayer& p : players) names.push_back(p.playerName);
    return names;
}

// The player's region is used twice: in the player's entry and as the region asked for.
struct RankingCase {
    const char* name;
    int playerScore;
    std::optional<std::string> playerRegion;
    LeaderboardType type;
    std::vector<std::string> order;
};

class LeaderboardRankingTest : public testing::TestWithParam<RankingCase> {};

TEST_P(LeaderboardRankingTest, SortsACopyByScoreWithThePlayerFirstAmongEquals) {
    const RankingCase& c = GetParam();
    const std::vector<LeaderboardPlayer> list = List(c.playerScore, c.playerRegion);
    EXPECT_EQ(Names(LeaderboardRanking::Ranked(list, c.type, c.playerRegion)), c.order);
    // A fresh List is compared with the one that was ranked, so any reordering of the input would
    // show.
    EXPECT_EQ(list, List(c.playerScore, c.playerRegion)) << "the list keeps its order";
}

// At 240 on the World table, Me comes before B and E, which keep their list order. Country with
// "Spain" drops B and C from that result. Without a region, or with "spain" in lower case, no
// generated entry matches and the player remains alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderboardRankingTest,
    testing::Values(RankingCase{"TieAtZero", 0, std::nullopt, LeaderboardType::World, {"D", "B", "E", "Me", "A", "C"}},
                    RankingCase{"TieInTheMiddle", 240, "Spain", LeaderboardType::World, {"D", "Me", "B", "E", "A", "C"}},
                    RankingCase{"CountryOfTheRegion", 240, "Spain", LeaderboardType::Country, {"D", "Me", "E", "A"}},
                    RankingCase{"CountryWithoutARegion", 0, std::nullopt, LeaderboardType::Country, {"Me"}},
                    RankingCase{"CountryIsExact", 100, "spain", LeaderboardType::Country, {"Me"}}),
    [](const testing::TestParamInfo<RankingCase>& info) { return std::string(info.param.name); });

TEST(LeaderboardTopTest, TheHighestScoreTheEarliestAmongEquals) {
    EXPECT_EQ(LeaderboardRanking::Top(List(0, std::nullopt)).playerName, "D");
    // The player's 2470 equals D's, and the player wins by standing earlier in the list.
    EXPECT_EQ(LeaderboardRanking::Top(List(2470, std::nullopt)).playerName, "Me");
    EXPECT_EQ(LeaderboardRanking::Top(List(2471, std::nullopt)).score, 2471);
}

}  // namespace
