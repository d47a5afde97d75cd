/*
 * Shows or hides a panel through its canvas group when the bus says so.
 */
#include "ui/HideController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"

void HideController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void HideController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void HideController::SetHidePanels() {
    // With isHide false the first press sends false and hides the panels, then flips the flag, so
    // the next press shows them.
    const bool visible = isHide;
    EventBusSystem::EventBus::RaiseEvent<IHideHandler>([visible](IHideHandler& h) { h.OnHide(visible); });
    isHide = !isHide;
}

void HideController::OnHide(bool visible) {
    // A locked panel ignores the event, yet its own button still sends it.
    if (isHideLocked) return;
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) {
        engine::Debug::LogError("HideController on " + gameObject().name() + " has no canvas group to hide");
        return;
    }
    group->alpha = visible ? 1.0f : 0.0f;
    group->interactable = visible;
}
