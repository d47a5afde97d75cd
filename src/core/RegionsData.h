#pragma once

#include <string>
#include <vector>

// The regions the player can choose from, in display order; names are unique.
struct RegionsData {
    struct Region {
        std::string name;
        std::string flag;  // sprite id
    };
    std::vector<Region> allRegions;
};

// A layout index to replay after a restart.
struct CurrentMapSettings {
    int mapIndex = 0;
};
