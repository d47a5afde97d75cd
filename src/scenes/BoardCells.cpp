#include "scenes/BoardCells.h"

#include "engine/ui/RectTransform.h"
#include "scenes/UiKit.h"

namespace scenes {

engine::Text& CellLabel(engine::GameObject& cell) {
    engine::GameObject& object = cell.CreateChild("Label");
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchors({0.08f, 0.22f}, {0.92f, 0.78f});
    rect.SetSizeDelta({0, 0});
    engine::Text& text = ui::Label(object, "", 40, ui::Hex("#1F2937"), true);
    text.autoSize = true;
    text.fontSizeMin = 8;
    text.fontSizeMax = 96;
    text.wrapping = false;
    return text;
}

CellController& CellFace(engine::GameObject& cell, bool shadow) {
    engine::RectTransform::Of(cell);
    auto& view = cell.AddComponent<CellController>();
    // Painted in its cell style by the cell view.
    view.cellImage = &ui::Panel(cell, ui::Hex("#FFFFFF"), 16, shadow);
    view.label = &CellLabel(cell);
    return view;
}

}  // namespace scenes
