/*
 * Shows the icon that GameStateController returns for the region in the save, once on waking and
 * again at every flag-change event.
 */
#include "progression/Flag.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "core/GameStateController.h"

void Flag::Awake() {
    EventBusSystem::EventBus::Subscribe(this);
    UpdateFlag();
}

void Flag::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void Flag::UpdateFlag() {
    if (engine::Image* image = flagIcon.Get())
        image->sprite = GameStateController::Instance().GetCurrentFlagIcon(DataStorage::Instance().PlayerData.region);
}
