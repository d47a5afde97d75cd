#include "progression/AchievementCounters.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Log.h"

namespace {

int ClampedSum(const PlayerData& data, int PlayerData::Statistics::*counter) {
    int64_t sum = 0;
    for (const auto& [difficulty, statistics] : data.allStatistics) sum += statistics.*counter;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

int CounterValue(const PlayerData& data, AchievementType type) {
    const PlayerData::AchievementProgress* progress = data.achievementsProgress.Find(type);
    return progress ? progress->currentValue : 0;
}

}  // namespace

void AchievementCounters::Create(PlayerData& data) {
    for (int t = 0; t < EnumCount<AchievementType>(); ++t) data.achievementsProgress[static_cast<AchievementType>(t)];
}

void AchievementCounters::CountGames(PlayerData& data) {
    data.achievementsProgress[AchievementType::OverallGames].currentValue = ClampedSum(data, &PlayerData::Statistics::gamesStarted);
    data.achievementsProgress[AchievementType::GamesWon].currentValue = ClampedSum(data, &PlayerData::Statistics::gamesWon);
}

void AchievementCounters::Log(const PlayerData& data) {
    for (const auto& [type, progress] : data.achievementsProgress)
        engine::Debug::Log(engine::Format("[Achievements] {0} = {1}", EnumName(type), progress.currentValue));
}

std::vector<std::string> AchievementCounters::NewlyReached(const AchievementsData& achievements, const PlayerData& data) {
    std::vector<std::string> reached;
    for (int t = 0; t < EnumCount<AchievementType>(); ++t) {
        const auto type = static_cast<AchievementType>(t);
        const int value = CounterValue(data, type);
        for (const AchievementEntry& entry : achievements.achievements)
            if (entry.type == type && value >= entry.value && !data.achievements.ContainsKey(entry.ID)) reached.push_back(entry.ID);
    }
    return reached;
}
