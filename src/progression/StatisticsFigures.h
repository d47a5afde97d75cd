#pragma once

#include <string>

#include "core/PlayerData.h"

// The statistics page's five texts for one difficulty's record: counts as plain numbers, the win
// rate as a whole percent, times as minutes and seconds; "-" where there is nothing to show.
struct StatisticsFigures {
    std::string gamesStarted;
    std::string gamesWon;
    std::string winRate;
    std::string bestTime;
    std::string averageTime;

    static StatisticsFigures Of(const PlayerData::Statistics& statistics);
    // A zeroed record for every difficulty, Easy to Insane; achievements and trophies stay.
    static void ResetStatistics(PlayerData& data);

    bool operator==(const StatisticsFigures&) const = default;
};
