#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

// The developer panel's floating button: dragged, it follows the pointer; clicked, it shows or
// hides the panel, unless the click ends a drag.
class DevelopmentController : public engine::Component, public engine::IDragHandler, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::Canvas> mainCanvas;
    engine::Handle<engine::GameObject> devPanel;
    bool isDragging = false;

    void OnDrag(engine::PointerEventData* eventData) override;
    void OnPointerClick(engine::PointerEventData* eventData) override;
};
