/*
 * Keeps one label in step with the saved region: it refreshes on waking and again at each flag
 * change event, until the component is destroyed.
 */
#include "progression/RegionInfo.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "core/GameStateController.h"
#include "engine/GameObject.h"
#include "engine/ui/LocalizedText.h"

void RegionInfo::Awake() {
    EventBusSystem::EventBus::Subscribe(this);
    UpdateFlag();
}

void RegionInfo::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void RegionInfo::UpdateFlag() {
    engine::Text* text = label.Get();
    if (!text) return;
    const std::optional<std::string>& region = DataStorage::Instance().PlayerData.region;
    auto* placeholder = text->gameObject().GetComponent<engine::LocalizedText>();
    bool chosen = region && !region->empty();
    // The placeholder component and the region's name share one text, so just one of them is in
    // charge; an empty saved string counts as not chosen.
    if (placeholder) placeholder->SetEnabled(!chosen);
    if (chosen) text->text = GameStateController::Instance().GetCurrentRegionName(region);
}
