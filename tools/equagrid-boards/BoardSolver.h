#pragma once

#include "board/BoardGenerator.h"

// Counts the arrangements of a board's tiles on its hidden spots under which every equation
// holds, up to a limit: a board with more than one can be solved in ways the game rejects.
class BoardSolver {
public:
    enum class Verdict { Unique, Ambiguous, Unknown };

    // Unknown when the search visits more than nodeLimit partial arrangements.
    static Verdict Solve(BoardGenerator& board, long nodeLimit = 2'000'000);
};
