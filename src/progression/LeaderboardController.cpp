/*
 * Builds the day's competitors and passes score posts on to the platform's leaderboard. Init seeds
 * the generators, fills the list and only then creates the adapter, which PostScore needs. Readers
 * go through GetLeaderboardPlayers, which rewrites entry 0 from the save record, so the generated
 * rivals stay fixed while the player's own score moves.
 */
#include "progression/LeaderboardController.h"

#include "core/DataStorage.h"
#include "core/ServerTime.h"
#include "progression/LeaderboardRanking.h"

namespace {
constexpr int kGeneratedPlayers = 399;
}  // namespace

LeaderboardController::LeaderboardController(RegionsData regionsData, std::shared_ptr<platform::IGameServices> gameServices,
                                             LeaderboardIds ids)
    : regionsData(std::move(regionsData)), gameServices(std::move(gameServices)), ids(std::move(ids)) {}

// 5 March 2024 gives 2024 + 5 = 2029.
int LeaderboardController::DaySeed(engine::DateTime today) { return today.Year() + today.Day(); }

void LeaderboardController::Init() {
    // Must come before the generation, which draws from both seeded generators.
    SetupSeed(DaySeed(ServerTime::Instance().GetDate()));
    GenerateLeaderboard();
    currentLeaderbaord = std::make_unique<AndroidLeaderboard>(gameServices, ids);
    currentLeaderbaord->Init();
    MarkAsInitialized();
}

void LeaderboardController::SetupSeed(int seed) {
    engine::Random::InitState(seed);
    random = engine::RandomGenerator(seed);
}

void LeaderboardController::GenerateLeaderboard() {
    // A second run would add the player again and draw further competitors.
    if (!allPlayers.empty()) return;
    allPlayers.reserve(kGeneratedPlayers + 1);
    allPlayers.push_back(GetRealPlayer());
    for (int i = 0; i < kGeneratedPlayers; ++i) allPlayers.push_back(LeaderboardPlayer::Generate(regionsData, random));
}

LeaderboardPlayer LeaderboardController::GetRealPlayer() const {
    const ::PlayerData& data = DataStorage::Instance().PlayerData;
    return {data.playerName.value_or(""), data.endlessMaxScore, data.region, true};
}

const std::vector<LeaderboardPlayer>& LeaderboardController::GetLeaderboardPlayers() {
    if (!allPlayers.empty()) allPlayers.front() = GetRealPlayer();
    return allPlayers;
}

LeaderboardPlayer LeaderboardController::GetTopPlayer() {
    const std::vector<LeaderboardPlayer>& players = GetLeaderboardPlayers();
    // Top needs at least one entry, so before the generation the player alone is the answer.
    return players.empty() ? GetRealPlayer() : LeaderboardRanking::Top(players);
}

void LeaderboardController::PostScore(LeaderboardTable leaderboard) { currentLeaderbaord->PostScore(leaderboard); }
