#pragma once

#include "core/GameEnums.h"

// The game-services adapter the leaderboard module holds.
class ISocialLeaderboard {
public:
    virtual ~ISocialLeaderboard() = default;

    // Signs in to the game services; not awaited.
    virtual void Init() = 0;
    // Posts the best score the save record holds for the table. Throws std::out_of_range naming
    // "leaderboard" for a value that is no table.
    virtual void PostScore(LeaderboardTable leaderboard) = 0;
};
