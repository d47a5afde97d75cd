#pragma once

#include <filesystem>
#include <fstream>

// The notification permission granted in a data folder, as after an earlier launch's "Allow": the
// main menu then asks nothing, and no dialog stands over the screens a test plays.
inline void GrantNotificationPermission(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    std::ofstream(dataFolder / "permissions.json") << R"({"android.permission.POST_NOTIFICATIONS": "granted"})";
}
