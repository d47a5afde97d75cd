/*
 * Turns the JSON module list into a checked ModuleList. Load reads the file and passes it to
 * FromJson, which checks each entry before adding it, then sorts a copy through StartOrder to
 * check the list as a whole. The result keeps the file's order, so whoever starts the modules must
 * ask StartOrder.
 */
#include "scenes/ModuleList.h"

#include <algorithm>
#include <utility>

#include "core/DataFields.h"

namespace {
// Module pairs whose first must start before the second: the second's start-up reads the first.
const std::pair<const char*, const char*> kOrderNeeds[] = {
    {"DataStorage", "LanguageController"},      {"DataStorage", "MetricsController"},
    {"DataStorage", "LeaderboardController"},   {"ServerTime", "LeaderboardController"},
    {"ServerTime", "NotificationsController"}, {"LanguageController", "NotificationsController"},
};
const char* const kRequired[] = {"DataStorage", "SceneLoader"};
}  // namespace

std::vector<ModuleList::Entry> ModuleList::StartOrder() const {
    std::vector<Entry> order = modules;
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    return order;
}

ModuleList ModuleList::FromJson(const nlohmann::json& root, const std::string& file, const std::vector<std::string>& known) {
    ModuleList list;
    const nlohmann::json& entries = DataArray(root, "modules", file);
    for (size_t i = 0; i < entries.size(); ++i) {
        DataField field = DataItem(file, "modules", i);
        Entry entry{DataString(entries[i], field, "module"), DataInt(entries[i], field, "priority"),
                    DataBool(entries[i], field, "needParallelInit")};
        if (std::find(known.begin(), known.end(), entry.module) == known.end())
            field["module"].Fail("\"" + entry.module + "\" is not a module of the game");
        // The lookup below finds just the first entry of a name, so a repeat would slip past the
        // order check.
        for (const Entry& earlier : list.modules)
            if (earlier.module == entry.module) field["module"].Fail("\"" + entry.module + "\" is listed twice");
        list.modules.push_back(std::move(entry));
    }
    std::vector<Entry> order = list.StartOrder();
    auto position = [&order](const char* module) {
        return std::find_if(order.begin(), order.end(), [module](const Entry& e) { return e.module == module; });
    };
    for (const char* required : kRequired)
        if (position(required) == order.end()) DataField{file, "modules"}.Fail(std::string("has no ") + required);
    // Positions are compared, not priorities, so DataStorage and LanguageController may both have
    // priority 0 if DataStorage is listed first. A pair with an absent module is skipped: without
    // ServerTime in the list, its two pairs demand nothing.
    for (const auto& [first, second] : kOrderNeeds) {
        auto a = position(first), b = position(second);
        if (a != order.end() && b != order.end() && b < a)
            DataField{file, "modules"}.Fail(std::string(second) + " must start after " + first +
                                             ": give it a higher priority");
    }
    return list;
}

ModuleList ModuleList::Load(const std::filesystem::path& assetsFolder, const std::vector<std::string>& known) {
    std::filesystem::path path = assetsFolder / "data" / "modules.json";
    return FromJson(ReadDataFile(path), path.string(), known);
}
