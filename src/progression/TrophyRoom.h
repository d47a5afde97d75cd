#pragma once

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "engine/DateTime.h"
#include "progression/YearsTrophiesData.h"

// The trophy room as built from one clock reading: a panel per year from 2024 up to this year,
// oldest first, each with its twelve month trophies in four rows of three. A trophy is earned when
// the save record lists its year and month.
class TrophyRoom {
public:
    static constexpr int FirstYear = 2024;
    static constexpr int TrophiesPerRow = 3;

    struct Trophy {
        int month = 0;
        int row = 0;  // January to March in row 0, ..., October to December in row 3
        std::string picture;
        bool isEarned = false;
    };
    struct Year {
        int year = 0;
        std::vector<Trophy> trophies;
    };

    // No panel for a clock before 2024.
    static std::vector<Year> Years(engine::DateTime today, const std::vector<PlayerData::Trophies>& allTrophies,
                                   const YearsTrophiesData& pictures);
    static bool IsEarned(const std::vector<PlayerData::Trophies>& allTrophies, int year, int month);
};
