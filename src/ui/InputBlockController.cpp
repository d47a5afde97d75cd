/*
 * Each toggle heard on the bus changes only whether the image takes raycasts, not whether it
 * shows.
 */
#include "ui/InputBlockController.h"

void InputBlockController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void InputBlockController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void InputBlockController::OnToggle(bool isBlocking) {
    if (engine::Image* image = blockImage.Get()) image->raycastTarget = isBlocking;
}
