/*
 * Reads the shop file into a checked list in the file's order. Each entry is tested before it is
 * added, so a bad one ends the load with an error naming it.
 */
#include "progression/ShopData.h"

#include "core/DataFields.h"

ShopData ShopData::FromJson(const nlohmann::json& root, const std::string& file) {
    ShopData data;
    const nlohmann::json& list = DataArray(root, "rewards", file);
    for (size_t i = 0; i < list.size(); ++i) {
        DataField field = DataItem(file, "rewards", i);
        Reward reward{DataEnum<Currency>(list[i], field, "currency"), DataInt(list[i], field, "rewardValue"),
                      DataString(list[i], field, "metricID")};
        if (reward.rewardValue <= 0) field["rewardValue"].Fail("must be positive");
        // Only entries already accepted are compared: with Coins at indexes 0 and 2, the error
        // names index 2.
        for (const Reward& earlier : data.rewards)
            if (earlier.currency == reward.currency) field["currency"].Fail("has a button already");
        data.rewards.push_back(std::move(reward));
    }
    return data;
}

ShopData ShopData::Load(const std::filesystem::path& assetsFolder) {
    // The path also serves as the file name in error messages.
    std::filesystem::path path = assetsFolder / "data" / "shop.json";
    return FromJson(ReadDataFile(path), path.string());
}
