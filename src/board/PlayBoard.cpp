/*
 * Changes a tile's isPlaced and placedPosition together, keeping them in step.
 */
#include "board/PlayBoard.h"

void BoardTile::Link(engine::Vector2 pos) {
    placedPosition = pos;
    isPlaced = true;
}

void BoardTile::Unlink() {
    isPlaced = false;
    placedPosition = {};
}
