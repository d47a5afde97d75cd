#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/PrizeWheel.h"

// The wheel of fortune's editor data, wheel.json:
//   {"spinSeconds": 5, "metricFree": "...", "metricAd": "...",
//    "pieces": [{"amount": 1, "label": "+1", "weight": 20, "color": "#RRGGBB"}, ...]}
// At least two pieces; amounts and weights are not negative and some weight is positive.
struct WheelOfFortuneData {
    std::vector<platform::PrizePiece> pieces;
    float spinSeconds = 5;
    std::string metricFree;
    std::string metricAd;

    static WheelOfFortuneData Load(const std::filesystem::path& assetsFolder);
    // Throws DataError naming the file and the entry.
    static WheelOfFortuneData FromJson(const nlohmann::json& root, const std::string& file);
};
