/*
 * Turns a click into an OnSetActive event with the cell's position and flipped flag; changing the
 * state is left to the handlers.
 */
#include "devtools/ShapeCellToggle.h"

#include "core/EventBus.h"

void ShapeCellToggle::OnPointerClick(engine::PointerEventData*) {
    CellController* view = cell.Get();
    if (!view) return;
    const engine::Vector2 pos = view->pos;
    const bool active = !view->isActive;
    EventBusSystem::EventBus::RaiseEvent<ICellHandler>([&](ICellHandler& h) { h.OnSetActive(pos, active); });
}
