#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// The seed every board's hidden spots are drawn from: "randomSeed" of "data/gamestate.json" under
// the assets folder. Throws DataError naming the file and the field.
int32_t LoadHidingSeed(const std::filesystem::path& assetsFolder);
int32_t HidingSeedFromJson(const nlohmann::json& root, const std::string& file);
