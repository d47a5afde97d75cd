#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// One board layout: a square lattice of side 2 * matrixCount - 1 and its active mask, row-major,
// entry x * side + y.
struct PuzzleSettings {
    // The shipped layouts are 5 x 5 to 13 x 13; room is left up to 25 x 25.
    static constexpr int MaxMatrixCount = 13;

    int ID = 0;
    int matrixCount = 0;
    std::vector<bool> cells;

    int Side() const { return 2 * matrixCount - 1; }
};

// The layouts, addressed by index (saved games and dailies store it, so the list only grows at
// its end). File "data/puzzles.json" under the assets folder:
//   {"puzzles": [{"ID": 1, "matrixCount": 3, "cells": ["#####", "#.#.#", ...]}, ...]}
// `cells` holds one text per lattice row, "#" for an active position and "." for an empty one.
struct PuzzleData {
    std::vector<PuzzleSettings> puzzles;

    // Throws DataError naming the file, the layout and the fault; a bad layout is never skipped,
    // since that would shift the indices after it.
    static PuzzleData Load(const std::filesystem::path& assetsFolder);
    static PuzzleData FromJson(const nlohmann::json& root, const std::string& file);
};

// Why a matrixCount gives no lattice the game can hold, or nothing when it is from 1 to MaxMatrixCount.
std::optional<std::string> FindMatrixCountFault(int matrixCount);

// The fault of a layout the generator cannot fill, or nothing when it is sound: every run of two
// or more active positions must be an equation (odd length of 5 or more) that starts and ends on
// number positions (both coordinates even), and every active position must lie in an equation.
std::optional<std::string> FindLayoutFault(const PuzzleSettings& layout);

using LatticeRun = std::vector<std::pair<int, int>>;

// Every maximal run of active positions: first along the rows (row by row, left to right), then
// along the columns (column by column, top to bottom); `onRun(run, horizontal)` gets each run's
// positions (x row, y column) in reading order.
template <class IsActive, class OnRun>
void ForEachRun(int side, IsActive isActive, OnRun onRun) {
    LatticeRun run;
    for (int pass = 0; pass < 2; ++pass) {
        bool horizontal = pass == 0;
        // The inner loop runs one step past the lattice, so every line ends on an inactive position.
        for (int outer = 0; outer <= side; ++outer) {
            for (int inner = 0; inner <= side; ++inner) {
                int x = horizontal ? outer : inner, y = horizontal ? inner : outer;
                if (x < side && y < side && isActive(x, y)) {
                    run.emplace_back(x, y);
                } else {
                    if (!run.empty()) onRun(run, horizontal);
                    run.clear();
                }
            }
        }
    }
}

// Equations are the runs of odd length, 5 or more.
inline bool IsEquationLength(size_t length) { return length >= 5 && length % 2 == 1; }
