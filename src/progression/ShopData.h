#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameEnums.h"

// The shop's reward-for-ad buttons, shop.json:
//   {"rewards": [{"currency": "Coins", "rewardValue": 50, "metricID": "..."}, ...]}
// One button per currency, each paying a positive amount.
struct ShopData {
    struct Reward {
        Currency currency = Currency::Coins;
        int rewardValue = 0;
        std::string metricID;
    };
    std::vector<Reward> rewards;

    static ShopData Load(const std::filesystem::path& assetsFolder);
    // Throws DataError naming the file and the entry.
    static ShopData FromJson(const nlohmann::json& root, const std::string& file);
};
