/*
 * Works out the trophy room's contents from its arguments alone, reading neither clock nor storage
 * itself.
 */
#include "progression/TrophyRoom.h"

#include <algorithm>

std::vector<TrophyRoom::Year> TrophyRoom::Years(engine::DateTime today, const std::vector<PlayerData::Trophies>& allTrophies,
                                                const YearsTrophiesData& pictures) {
    std::vector<Year> years;
    for (int year = FirstYear; year <= today.Year(); ++year) {
        Year panel{year, {}};
        // Months count from 1 and rows from 0: May gives (5 - 1) / 3 = 1, December (12 - 1) / 3 =
        // 3. Months still to come this year are listed too.
        for (int month = 1; month <= YearsTrophiesData::MonthsPerYear; ++month)
            panel.trophies.push_back({month, (month - 1) / TrophiesPerRow, pictures.MonthPicture(year, month), IsEarned(allTrophies, year, month)});
        years.push_back(std::move(panel));
    }
    return years;
}

bool TrophyRoom::IsEarned(const std::vector<PlayerData::Trophies>& allTrophies, int year, int month) {
    return std::find(allTrophies.begin(), allTrophies.end(), PlayerData::Trophies(year, month)) != allTrophies.end();
}
