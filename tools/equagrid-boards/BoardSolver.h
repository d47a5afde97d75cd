#pragma once

#include "board/BoardGenerator.h"

// Counts the arrangements of a board's tiles on its hidden spots under which every equation
// holds, up to a limit: the win check takes any of them, so a board with more than one has
// solutions other than the generated one, and the colouring shows their differing tiles as wrong.
class BoardSolver {
public:
    enum class Verdict { Unique, Ambiguous, Unknown };

    // Unknown when the search visits more than nodeLimit partial arrangements.
    static Verdict Solve(BoardGenerator& board, long nodeLimit = 2'000'000);
};
