#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Cell.h"
#include "core/ColorThemeData.h"
#include "core/DifficultySettings.h"
#include "core/RegionsData.h"

// The editor data of the game-state module, from the files under "<assets>/data/":
//   cells.json        {"cells": [{"state": "Predefined", "color": "#FFFFFF", "fontColor": "#1F2937",
//                      "operatorFontColor": "#6B7280", "outlineWidth": 3, "outlineColor": "#D5DCEB",
//                      "isLocked": true}, ...]}, every state once
//   themes.json       {"colorThemes": [{"themeName": "Light", "colorsList": [{"type": "Accent",
//                      "color": "#3D7BFD"}, ...]}, ...]}, a Light and a Dark theme, every role but Custom once
//   regions.json      {"allRegions": [{"name": "Germany", "flag": "flag_DE"}, ...]}, unique names
//   gamestate.json    {"randomSeed": 1, "defaultFlag": "flag_default", "defaultRegionName": "World"}
//   difficulties.json (see DifficultySettings.h)
// Colours are "#RRGGBB" or "#RRGGBBAA". Each loader throws DataError naming the file and the field.
struct GameStateData {
    int randomSeed = 0;
    std::vector<Cell> cells;
    std::vector<ColorThemeData> colorThemes;
    RegionsData regionsData;
    std::string defaultFlag;
    std::string defaultRegionName;
    std::vector<DifficultySettings> difficulties;

    static GameStateData Load(const std::filesystem::path& assetsFolder);

    static std::vector<Cell> CellsFromJson(const nlohmann::json& root, const std::string& file);
    static std::vector<ColorThemeData> ThemesFromJson(const nlohmann::json& root, const std::string& file);
    static RegionsData RegionsFromJson(const nlohmann::json& root, const std::string& file);
};
