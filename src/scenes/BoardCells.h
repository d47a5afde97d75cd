#pragma once

#include "board/CellController.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// The face that board cells, tray tiles and the shape editor's cells share.
namespace scenes {

// A label filling most of a cell, sized to its height.
engine::Text& CellLabel(engine::GameObject& cell);
// The cell's view on a rounded plate that its cell styles paint, with its label.
CellController& CellFace(engine::GameObject& cell, bool shadow);

}  // namespace scenes
