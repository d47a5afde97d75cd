#pragma once

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "progression/AchievementsData.h"

// The three progress counters of the save record: games won and games started over every
// difficulty, and the days-in-a-row streak (LoginStreak) that is kept from run to run.
class AchievementCounters {
public:
    // A zero counter for every type the record lacks, in declaration order; the others stay.
    static void Create(PlayerData& data);
    // GamesWon and OverallGames become the sums of the statistics. Each saved number may hold any
    // int, so a sum beyond the int range stops at its end.
    static void CountGames(PlayerData& data);
    // "[Achievements] <counter> = <value>", one line per counter in the record's order.
    static void Log(const PlayerData& data);
    // The ids reached and not yet earned: counter by counter in declaration order, and within one
    // counter in the asset's order.
    static std::vector<std::string> NewlyReached(const AchievementsData& achievements, const PlayerData& data);
};
