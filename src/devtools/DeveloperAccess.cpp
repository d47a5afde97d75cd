#include "devtools/DeveloperAccess.h"

bool DeveloperAccess::Opens(const std::optional<std::string>& name, const std::optional<std::string>& playerRegion) const {
    // An empty value would let in every player who has not chosen a name or a region's empty text.
    if (!isDevModeCanBeEnabled || playerName.empty() || region.empty()) return false;
    return name == playerName && playerRegion == region;
}
