#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"

class CellController;

// The board's cells and tray tiles as the game scene and the tutorial's demo board build them.
namespace scenes::board {

// Spots and tiles meet on these collision layers, never a spot with a spot or a tile with a tile.
constexpr int kSpotLayer = 8;
constexpr int kTileLayer = 9;
void IgnoreSameLayerContacts();

// The square lattice `side` units wide at height y that lays a board's cells out in rows.
engine::GridLayoutGroup& BoardGrid(engine::GameObject& parent, const std::string& name, float side, float y);
// A cell view on the object: its face, label, bold-font follower, selection ring and the drop
// collider of a hidden spot (off until a tile is dragged).
CellController& CellView(engine::GameObject& cell);
// A tile `side` units square under the tray placeholder: its face and label, its tap and drag, and
// the point it is dropped by.
engine::GameObject& TrayTile(engine::GameObject& placeholder, float side);

}  // namespace scenes::board
