/*
 * Looks a region up by exact name with a linear scan.
 */
#include "core/RegionsData.h"

// The result points into allRegions and holds only until that vector changes.
const RegionsData::Region* RegionsData::Find(const std::optional<std::string>& name) const {
    if (!name || name->empty()) return nullptr;
    for (const Region& region : allRegions)
        if (region.name == *name) return &region;
    return nullptr;
}
