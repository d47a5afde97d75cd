#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The start-up scene's module objects as editor data, "<assets>/data/modules.json":
//   {"modules": [{"module": "DataStorage", "priority": 0, "needParallelInit": false}, ...]}
// Modules start in ascending priority, equal priorities in list order.
struct ModuleList {
    struct Entry {
        std::string module;
        int priority = 0;
        bool needParallelInit = false;
    };
    std::vector<Entry> modules;

    // Entries in the order they start.
    std::vector<Entry> StartOrder() const;

    // Throws DataError naming the file and the field for a malformed entry, a module the game does
    // not have (`known`), a module listed twice, a missing DataStorage or SceneLoader, or an order
    // in which a module would start before one whose work its start-up reads.
    static ModuleList FromJson(const nlohmann::json& root, const std::string& file, const std::vector<std::string>& known);
    static ModuleList Load(const std::filesystem::path& assetsFolder, const std::vector<std::string>& known);
};
