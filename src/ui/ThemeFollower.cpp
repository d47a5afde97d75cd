/*
 * Ties the component's event bus subscription to its life, from Awake to OnDestroy.
 */
#include "ui/ThemeFollower.h"

void ThemeFollower::Awake() {
    EventBusSystem::EventBus::Subscribe(this);
    Refresh();
}

void ThemeFollower::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }
