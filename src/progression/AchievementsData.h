#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameEnums.h"
#include "engine/Math.h"

// One achievement: reached when its counter is at least `value`. `ID` is also the stem of its
// texts "<ID>_Title" and "<ID>_Description".
struct AchievementEntry {
    std::string ID;
    AchievementType type = AchievementType::GamesWon;
    int value = 0;
    std::string icon;  // sprite id of the medal
    engine::Color color;

    bool operator==(const AchievementEntry&) const = default;
};

// The achievements, in the order in which those of one counter are tested, queued and listed:
//   achievements.json  {"achievements": [{"ID": "FirstWin", "type": "GamesWon", "value": 1,
//                       "icon": "medal_won_bronze", "color": "#C8804A"}, ...]}
// Ids are unique, types name a counter and thresholds are not negative.
struct AchievementsData {
    std::vector<AchievementEntry> achievements;

    // Null for an id no entry has.
    const AchievementEntry* Find(const std::string& id) const;

    static AchievementsData Load(const std::filesystem::path& assetsFolder);
    // Throws DataError naming the file and the entry.
    static AchievementsData FromJson(const nlohmann::json& root, const std::string& file);
};
