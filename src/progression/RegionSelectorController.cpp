/*
 * Rebuilds the region list under the content object: the old rows go first, then each table entry
 * gets a row whose label and SelectRegion are filled from it.
 */
#include "progression/RegionSelectorController.h"

#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "progression/SelectRegion.h"

void RegionSelectorController::Generate() {
    engine::GameObject* parent = content.Get();
    if (!parent) return;
    for (const auto& row : parent->children()) {
        // Deactivated as well as destroyed, so an old row stops showing even if its removal comes
        // later.
        row->SetActive(false);
        engine::GameObject::Destroy(row.get());
    }
    for (const RegionsData::Region& region : regionsData.allRegions) {
        engine::GameObject& row = engine::GameObject::Instantiate(regionTemplate, parent, "Row");
        // The region's own name shows, in every language.
        if (auto* localized = row.GetComponentInChildren<engine::LocalizedText>(true)) localized->SetEnabled(false);
        if (auto* label = row.GetComponentInChildren<engine::Text>(true)) label->text = region.name;
        if (auto* select = row.GetComponent<SelectRegion>()) select->Init(region.name, region.flag);
    }
}
