#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RegionsData.h"
#include "engine/Random.h"

// One entry of the generated daily leaderboard.
struct LeaderboardPlayer {
    std::string playerName;
    int score = 0;
    // A region's name in the regions table; missing for a player who has chosen none.
    std::optional<std::string> region;
    bool isRealPlayer = false;

    // The names a generated entry picks from by index: order and count are part of every day's list.
    static const std::vector<std::string_view> presetNames;

    // A generated competitor. Its name, score and region are drawn from the global generator in
    // that order; the letters of a guest name come from `random`.
    static LeaderboardPlayer Generate(const RegionsData& regions, engine::RandomGenerator& random);
    // A preset name, or "Guest-" and five letters or digits.
    void RandomName(engine::RandomGenerator& random);
    // `length` characters of "A" to "Z" and "0" to "9", drawn from `random`.
    static std::string RandomString(int length, engine::RandomGenerator& random);

    bool operator==(const LeaderboardPlayer&) const = default;
};
