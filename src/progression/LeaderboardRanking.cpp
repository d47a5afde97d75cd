/*
 * Filters and sorts a copy of the list, or finds its best entry in one pass; both settle equal
 * scores in favour of the earlier entry.
 */
#include "progression/LeaderboardRanking.h"

#include <algorithm>

std::vector<LeaderboardPlayer> LeaderboardRanking::Ranked(const std::vector<LeaderboardPlayer>& players, LeaderboardType type,
                                                          const std::optional<std::string>& playerRegion) {
    std::vector<LeaderboardPlayer> ranked;
    for (const LeaderboardPlayer& player : players)
        if (type != LeaderboardType::Country || player.region == playerRegion) ranked.push_back(player);
    // Stable, because std::sort would not keep equal scores in list order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const LeaderboardPlayer& a, const LeaderboardPlayer& b) { return a.score > b.score; });
    return ranked;
}

const LeaderboardPlayer& LeaderboardRanking::Top(const std::vector<LeaderboardPlayer>& players) {
    // The strict comparison below keeps the first of equals. The result refers into `players` and
    // is valid only while that list is unchanged.
    const LeaderboardPlayer* top = &players.front();
    for (const LeaderboardPlayer& player : players)
        if (player.score > top->score) top = &player;
    return *top;
}
