/*
 * Turns the achievements JSON into entries in file order and finds them by ID. Load reads the file
 * and leaves parsing and checks to FromJson, which stops at the first bad entry, so a caller gets
 * a complete list or an error.
 */
#include "progression/AchievementsData.h"

#include <set>

#include "core/DataFields.h"

// The result points into the vector, so it is valid only as long as the list is neither changed
// nor destroyed.
const AchievementEntry* AchievementsData::Find(const std::string& id) const {
    for (const AchievementEntry& entry : achievements)
        if (entry.ID == id) return &entry;
    return nullptr;
}

AchievementsData AchievementsData::FromJson(const nlohmann::json& root, const std::string& file) {
    AchievementsData data;
    const nlohmann::json& list = DataArray(root, "achievements", file);
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        DataField field = DataItem(file, "achievements", i);
        AchievementEntry entry{DataString(list[i], field, "ID"), DataEnum<AchievementType>(list[i], field, "type"),
                               DataInt(list[i], field, "value"), DataString(list[i], field, "icon"),
                               DataColour(list[i], field, "color")};
        // The insert fails for an ID already seen, so the error names the later of two equal
        // entries.
        if (!ids.insert(entry.ID).second) field["ID"].Fail("\"" + entry.ID + "\" is listed twice");
        if (entry.value < 0) field["value"].Fail("a threshold must not be negative");
        data.achievements.push_back(std::move(entry));
    }
    return data;
}

AchievementsData AchievementsData::Load(const std::filesystem::path& assetsFolder) {
    std::filesystem::path path = assetsFolder / "data" / "achievements.json";
    return FromJson(ReadDataFile(path), path.string());
}
