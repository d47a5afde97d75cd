#pragma once

#include <optional>
#include <string>

// The hidden entry to the developer panel behind the privacy-policy button: its switch and the
// two access values, all settings.
struct DeveloperAccess {
    bool isDevModeCanBeEnabled = false;
    std::string playerName;
    std::string region;

    // The entry is on and the player's name and region equal the access values, exactly and
    // whole. A missing name or region never matches, and neither does an empty access value.
    bool Opens(const std::optional<std::string>& playerName, const std::optional<std::string>& region) const;
};
