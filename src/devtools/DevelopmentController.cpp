/*
 * Moves the button with the pointer and toggles the panel on a click, with one flag linking the
 * two events.
 */
#include "devtools/DevelopmentController.h"

#include "engine/GameObject.h"

void DevelopmentController::OnDrag(engine::PointerEventData* eventData) {
    if (!eventData || !mainCanvas.Get()) return;
    transform().SetPosition(engine::EventSystem::ScreenToCanvas(eventData->position));
    // Stays set until the next click, which clears it and leaves the panel alone.
    isDragging = true;
}

void DevelopmentController::OnPointerClick(engine::PointerEventData*) {
    if (isDragging) {
        isDragging = false;
        return;
    }
    if (engine::GameObject* panel = devPanel.Get()) panel->SetActive(!panel->activeSelf());
}
