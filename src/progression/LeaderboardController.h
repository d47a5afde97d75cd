#pragma once

#include <memory>
#include <vector>

#include "core/Module.h"
#include "core/RegionsData.h"
#include "engine/DateTime.h"
#include "engine/Random.h"
#include "platform/GameServices.h"
#include "progression/AndroidLeaderboard.h"
#include "progression/ISocialLeaderboard.h"
#include "progression/LeaderboardPlayer.h"

// The generated daily leaderboard: the player among 399 competitors made once per run from a seed
// of the day, the same at every launch of that day. It also forwards best-score posts to the game
// services.
class LeaderboardController : public TraventCore::ModuleInstance<LeaderboardController> {
public:
    LeaderboardController(RegionsData regionsData, std::shared_ptr<platform::IGameServices> gameServices, LeaderboardIds ids);

    // Needs DataStorage and ServerTime started.
    void Init() override;

    // Seeds the global generator (left in the state the generation leaves) and `random`.
    void SetupSeed(int seed);
    // Makes the list once: the player, then 399 generated entries.
    void GenerateLeaderboard();
    LeaderboardPlayer GetRealPlayer() const;
    // The list in generation order, entry 0 refreshed from the save record.
    const std::vector<LeaderboardPlayer>& GetLeaderboardPlayers();
    // The highest score after refreshing the player; the player wins a tie.
    LeaderboardPlayer GetTopPlayer();
    void PostScore(LeaderboardTable leaderboard);

    // The day's seed: the year plus the day of the month of one clock reading.
    static int DaySeed(engine::DateTime today);

    // Draws the letters of generated guest names.
    engine::RandomGenerator random;

private:
    RegionsData regionsData;
    std::vector<LeaderboardPlayer> allPlayers;
    std::shared_ptr<platform::IGameServices> gameServices;
    LeaderboardIds ids;
    std::unique_ptr<ISocialLeaderboard> currentLeaderbaord;
};
