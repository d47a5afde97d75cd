#pragma once

#include <string>

#include "board/GameController.h"
#include "engine/Math.h"
#include "engine/Object.h"

// One hidden number of the board and its tray tile, made from the model's hidden cell.
struct HiddenCell {
    // The board cell whose number was hidden; its text is the tile's number.
    GameController::Cell* cell = nullptr;
    // The tile that moves (the first child of the tray placeholder).
    engine::Handle<engine::GameObject> cellSlot;
    // The tile's place in the tray; its sibling index is its place.
    engine::Handle<engine::GameObject> cellPlaceholder;
    engine::Handle<CellController> cellController;
    int number = 0;
    int creationOrder = 0;
    engine::Vector2 placedPosition;
    bool isPlaced = false;
    std::string guid;

    void Link(engine::Vector2 pos) {
        placedPosition = pos;
        isPlaced = true;
    }
    void Unlink() {
        isPlaced = false;
        placedPosition = {};
    }
};
