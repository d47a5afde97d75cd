#pragma once

#include "board/PlayBoard.h"
#include "engine/Object.h"

class CellController;

// One hidden number of the board and its tray tile: the model's tile and its views.
struct HiddenCell : BoardTile {
    // The tile that moves (the first child of the tray placeholder).
    engine::Handle<engine::GameObject> cellSlot{};
    // The tile's place in the tray; its sibling index is its place.
    engine::Handle<engine::GameObject> cellPlaceholder{};
    engine::Handle<CellController> cellController{};
};
