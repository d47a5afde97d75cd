/*
 * A press travels over the bus and comes back to every listening star, which recolours itself:
 * choosing 2 lights 0, 1 and 2.
 */
#include "ui/StarController.h"

void StarController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void StarController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void StarController::Change() {
    const int chosen = index;
    EventBusSystem::EventBus::RaiseEvent<IStarsHandler>([chosen](IStarsHandler& h) { h.OnChange(chosen); });
}

void StarController::OnChange(int chosen) {
    if (engine::Image* image = icon.Get()) image->color = index <= chosen ? iconActive : iconInactive;
}
