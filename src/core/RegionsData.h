#pragma once

#include <optional>
#include <string>
#include <vector>

// The regions the player can choose from, in display order; names are unique.
struct RegionsData {
    struct Region {
        std::string name;
        std::string flag;  // sprite id
    };
    std::vector<Region> allRegions;

    // The region of exactly that name; null for no name, an empty one or one no region has.
    const Region* Find(const std::optional<std::string>& name) const;
};
