/*
 * Judges each position by its active neighbours and not by its own flag. A first pass marks every
 * position, then a second replaces the marks of all but the number places.
 */
#include "devtools/ShapeMarks.h"

#include <nlohmann/json.hpp>

std::vector<Cell::State> ShapeMarks(int side, const std::vector<bool>& active) {
    if (side <= 0) return {};
    // Places off the lattice count as inactive, so the probes two steps away need no edge checks.
    auto on = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < side && y < side && active[static_cast<size_t>(x) * side + y];
    };
    auto mark = [](bool fits) { return fits ? Cell::State::Predefined : Cell::State::GuessedWrong; };
    std::vector<Cell::State> marks(static_cast<size_t>(side) * side);
    for (int i = 0; i < side; ++i)
        for (int k = 0; k < side; ++k) marks[i * side + k] = mark(on(i - 1, k) || on(i + 1, k) || on(i, k - 1) || on(i, k + 1));
    // An operator place fits when its run goes on past the next number, along the row first.
    for (int j = 0; j < side; ++j) {
        for (int k = 0; k < side; ++k) {
            if (j % 2 == 0 && k % 2 == 0) continue;
            const bool vertical = on(j - 1, k) && on(j + 1, k);
            const bool horizontal = on(j, k - 1) && on(j, k + 1);
            Cell::State& state = marks[j * side + k];
            // Position (0, 1) between active (0, 0) and (0, 2) fits only if (0, 3) is active too,
            // since (0, -1) is off the lattice.
            if (horizontal)
                state = mark(on(j, k - 2) || on(j, k + 2));
            else if (vertical)
                state = mark(on(j - 2, k) || on(j + 2, k));
            else
                state = Cell::State::GuessedWrong;
        }
    }
    return marks;
}

std::string CellMaskJson(const std::vector<bool>& mask) { return nlohmann::json(mask).dump(); }
