#include "scenes/BoardViews.h"

#include "board/CellController.h"
#include "board/CellInteraction.h"
#include "engine/Physics2D.h"
#include "engine/ui/RectTransform.h"
#include "scenes/EditorData.h"
#include "scenes/UiKit.h"
#include "ui/FontSettings.h"

namespace scenes::board {

namespace {
using namespace scenes::ui;
using engine::GameObject;

// A label filling most of a cell, sized to its height.
engine::Text& CellLabel(GameObject& cell) {
    GameObject& object = cell.CreateChild("Label");
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchors({0.08f, 0.22f}, {0.92f, 0.78f});
    rect.SetSizeDelta({0, 0});
    // Regular weight: the large-label setting makes the board's labels bold.
    engine::Text& text = Label(object, "", 40, Hex("#1F2937"));
    text.autoSize = true;
    text.fontSizeMin = 8;
    text.fontSizeMax = 96;
    text.wrapping = false;
    return text;
}

GameObject& Highlight(GameObject& cell) {
    GameObject& object = Fill(cell, "Selection");
    engine::RectTransform::Of(object).Stretch(-6, -6, -6, -6);
    engine::Image& ring = Panel(object, engine::Color{0, 0, 0, 0}, 20);
    ring.outlineWidth = 6;
    // Fixed like the cell styles it goes with, which read on both themes.
    ring.outlineColor = EditorData::Get().LightColor(ColorThemeEnum::Accent);
    ring.raycastTarget = false;
    object.SetActive(false);
    return object;
}
}  // namespace

void IgnoreSameLayerContacts() {
    engine::Physics2D::IgnoreLayerCollision(kTileLayer, kTileLayer);
    engine::Physics2D::IgnoreLayerCollision(kSpotLayer, kSpotLayer);
}

engine::GridLayoutGroup& BoardGrid(GameObject& parent, const std::string& name, float side, float y) {
    GameObject& board = Rect(parent, name, {side, side}, {0, y});
    auto& grid = board.AddComponent<engine::GridLayoutGroup>();
    grid.padding = {5, 5, 5, 5};
    grid.spacing = {1, 1};
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    return grid;
}

CellController& CellView(GameObject& cell) {
    engine::RectTransform::Of(cell);
    auto& view = cell.AddComponent<CellController>();
    view.cellImage = &Panel(cell, Hex("#FFFFFF"), 16);
    view.label = &CellLabel(cell);
    auto& fonts = cell.AddComponent<FontSettings>();
    fonts.label = view.label;
    view.selection = &Highlight(cell);
    auto& collider = cell.AddComponent<engine::BoxCollider2D>();
    collider.SetLayer(kSpotLayer);
    collider.SetEnabled(false);
    view.collider2D = &collider;
    return view;
}

GameObject& TrayTile(GameObject& placeholder, float side) {
    GameObject& tile = Rect(placeholder, "Tile", {side, side});
    auto& face = tile.AddComponent<CellController>();
    // Painted in its cell style by the cell view.
    face.cellImage = &Panel(tile, Hex("#FFFFFF"), 16, true);
    face.label = &CellLabel(tile);
    // With a mouse the lifted tile sits under the pointer, so the drop lands where the pointer is.
    tile.AddComponent<CellInteraction>().offset = {0, 0};
    auto& collider = tile.AddComponent<engine::BoxCollider2D>();
    // The tile's point, not its face: resting on a spot it overlaps no neighbour.
    collider.size = {side * 0.4f, side * 0.4f};
    collider.isTrigger = true;
    collider.SetLayer(kTileLayer);
    return tile;
}

}  // namespace scenes::board
