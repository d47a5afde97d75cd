#pragma once

#include <string>
#include <vector>

#include "core/Cell.h"

// The board-shape editor's look of every position of a lattice of `side` x `side` whose active
// places are `active` (entry x * side + y): Predefined where the neighbourhood fits the pattern of
// equations, GuessedWrong elsewhere, inactive places and empty areas included.
std::vector<Cell::State> ShapeMarks(int side, const std::vector<bool>& active);

// A shape's cell mask as the shape form receives it: a compact JSON array of true and false.
std::string CellMaskJson(const std::vector<bool>& mask);
