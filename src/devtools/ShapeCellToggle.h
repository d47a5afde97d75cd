#pragma once

#include "board/CellController.h"
#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

// A click on a board-shape editor's cell takes it into the shape or out of it.
class ShapeCellToggle : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Handle<CellController> cell;

    void OnPointerClick(engine::PointerEventData* eventData) override;
};
