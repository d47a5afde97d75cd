#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameEnums.h"

const char* DifficultyName(Difficulty difficulty);
// The key of the difficulty's name in the string table ("Medium" for Normal, "Expert" for Insane);
// throws std::out_of_range for a value outside the enumeration.
const char* DifficultyKey(Difficulty difficulty);
// A member name ("Easy") or its number ("0").
std::optional<Difficulty> ParseDifficulty(const std::string& text);

struct DifficultySettings {
    Difficulty difficulty = Difficulty::Normal;
    int percentToHide = 0;  // the share of number cells hidden, 0..100
    int valueCap = 0;
};

// The settings of every difficulty, one entry each. File "data/difficulties.json" under the assets
// folder:
//   {"difficulties": [{"difficulty": "Easy", "percentToHide": 30, "valueCap": 0}, ...]}
// `difficulty` is a member name of Difficulty or its number. Throws DataError naming the file, the
// entry and the fault.
std::vector<DifficultySettings> LoadDifficulties(const std::filesystem::path& assetsFolder);
std::vector<DifficultySettings> DifficultiesFromJson(const nlohmann::json& root, const std::string& file);
