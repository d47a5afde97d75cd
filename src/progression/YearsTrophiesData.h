#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The month-trophy pictures of each year, January first; the set of 2024 stands in for every year
// without its own:
//   trophies.json  {"yearTrophiesList": [{"year": 2024, "trophies": ["trophy_2024_01", ...]}, ...]}
// Every year has exactly twelve sprite ids and 2024 is present.
struct YearsTrophiesData {
    static constexpr int DefaultYear = 2024;
    static constexpr int MonthsPerYear = 12;

    struct YearTrophies {
        int year = 0;
        std::vector<std::string> trophies;
    };
    std::vector<YearTrophies> yearTrophiesList;

    // The first set of that year, else the first of 2024 (none in a set made without the loader).
    const std::vector<std::string>& GetCurrentYearTrophiesOrDefault(int year) const;
    // The picture of month 1 to 12 of that year's set; empty when there is none.
    std::string MonthPicture(int year, int month) const;

    static YearsTrophiesData Load(const std::filesystem::path& assetsFolder);
    // Throws DataError naming the file and the entry.
    static YearsTrophiesData FromJson(const nlohmann::json& root, const std::string& file);
};
