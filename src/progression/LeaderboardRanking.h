#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "progression/LeaderboardPlayer.h"

// The order the leaderboard shows: by score, the highest first; among equal scores list order, so
// the player (entry 0) wins every tie. The list itself stays in generation order.
class LeaderboardRanking {
public:
    // A sorted copy; the Country tab keeps only the entries whose region equals the player's exactly
    // (a player without a region keeps only the entries without one).
    static std::vector<LeaderboardPlayer> Ranked(const std::vector<LeaderboardPlayer>& players, LeaderboardType type,
                                                 const std::optional<std::string>& playerRegion);
    // The first entry of the ranking; the list must not be empty.
    static const LeaderboardPlayer& Top(const std::vector<LeaderboardPlayer>& players);
};
