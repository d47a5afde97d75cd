#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/Operators.h"
#include "board/PlayBoard.h"
#include "board/PuzzleData.h"
#include "core/DifficultySettings.h"
#include "engine/Math.h"

// The generation side of the game board, free of any scene: lays out the lattice of a layout,
// fills every equation from the global generator (seeded by the caller right before), validates
// the fill with the equation evaluator, refills it, and picks the hidden spots from a separate
// generator seeded with the hiding seed. The same layout, map seed, hiding seed and difficulty
// always give the same board; saved games and dailies rely on it.
// The game scene seeds engine::Random, sets currentMapIndex and calls GenerateMap, then builds its
// cells, grid and tray from SpawnedCells, EmptyRows/EmptyColumns and HiddenCells.
class BoardGenerator {
public:
    using Cell = BoardCell;
    using HiddenCell = BoardTile;
    using Equation = ::Equation;

    enum class Failure {
        None,
        LoopCapReached,       // an equation failed all its attempts
        InvalidAfterRefills,  // the fill after the last refill still failed validation
    };

    // The game's fill, or the board-shape editor's test fill of a shape: the editor's fill logs every
    // operand it draws, every reduction and every evaluation, keeps an equation that ran out of
    // attempts as it stands and lets the fill after the last refill stand.
    enum class FillStyle { Game, ShapeEditor };
    // Which of the three status texts a fill ended with.
    enum class Status { InstantFill, Refilled, LimitExceeded };

    static constexpr int repeatCountLimit = 25;
    static constexpr int equationAttemptLimit = 34;
    static constexpr int valueTryLimit = 21;
    // The shape editor's reductions of one equation.
    static constexpr int reductionRoundLimit = 21;

    // The equation filler alone, as the quiz uses it: no layouts.
    explicit BoardGenerator(OperatorTable allowedOperatorsCount);
    BoardGenerator(PuzzleData puzzleData, OperatorTable allowedOperatorsCount,
                   DifficultySettings currentDifficultySettings, int32_t randomSeed);

    // The layout index a failed generation moves on to; the caller sets it to the board's index.
    int currentMapIndex = 0;
    // Debug mode keeps an unfinished board and never moves to another layout.
    bool isDebugMode = false;
    FillStyle fillStyle = FillStyle::Game;
    DifficultySettings currentDifficultySettings;
    // The hiding seed.
    int32_t randomSeed = 0;

    // Builds, fills, validates and hides the board of layout mapIndex. False when the generation
    // failed: outside debug mode currentMapIndex then names the layout to restart on.
    bool GenerateMap(int mapIndex);
    // Lays out the active cells of a mask of side CurrentMatrixCount() and notes its empty rows
    // and columns.
    void Create(const std::vector<bool>& currentMap);
    // Lays out the active cells of a shape of the given side for a fill alone, as the board-shape
    // editor tests it: no rows or columns are noted.
    void LayOut(int side, const std::vector<bool>& currentMap);
    void Clear();
    // Fill passes until the board validates or the refills run out. False when an equation failed
    // all its attempts and, outside debug mode, when the last fill still does not validate.
    bool GenerateAllCells();
    // The equations in the order drawn for the current fill, each as its positions in reading
    // order; drawn once and then kept.
    const std::vector<Equation>& GetEquationsList();
    // Fills one equation in place: L >= 3 cells, "=" at L - 2, the result at L - 1.
    bool GenerateMissingCells(std::span<Cell* const> cells);
    bool GenerateMissingCells(std::vector<Cell>& cells);
    void GenerateOperators(std::span<Cell* const> cells, bool isHaveAnswer);
    // Fills one operator triple and returns its value, or -1 when its set operands break the bound.
    int GenerateValues(Cell& a, Cell& op, Cell& b);
    bool CheckEquations();
    bool GetIsActive(int i, int j) const;
    void HidePercentage();
    // How many of the number cells the first hiding pass takes.
    static int ToHideCount(int numberCells, int percentToHide);

    // The lattice side 2 * matrixCount - 1.
    int CurrentMatrixCount() const { return currentMatrixCount_; }
    // The active cells, row by row.
    std::vector<Cell>& SpawnedCells() { return spawnedCells_; }
    const std::vector<Cell>& SpawnedCells() const { return spawnedCells_; }
    // The active cell at a position, or null.
    Cell* FindCell(engine::Vector2 position);
    // The tiles in creation order.
    std::vector<HiddenCell>& HiddenCells() { return hiddenCells_; }
    const std::vector<HiddenCell>& HiddenCells() const { return hiddenCells_; }
    // Lattice rows and columns without an active cell; the grid drops them.
    const std::vector<int>& EmptyRows() const { return emptyRows_; }
    const std::vector<int>& EmptyColumns() const { return emptyColumns_; }
    // Whole-board refills done by this generator.
    int RepeatCount() const { return repeatCount_; }
    Failure GetFailure() const { return failure_; }
    // The generation status label: empty until a fill ends.
    const std::string& StatusText() const { return statusText_; }
    engine::Color StatusColor() const { return statusColor_; }
    Status GetStatus() const { return status_; }
    // The debug mode's rules-error label is shown after a failed fill.
    bool IsRulesErrorShown() const { return rulesErrorShown_; }
    // The equation's text for the evaluator, from the cells' solution texts.
    std::string EquationText(const Equation& equation);

private:
    struct TryResult;
    TryResult TryValues(Cell& a, Cell& op, Cell& b);
    std::vector<Cell*> CellsOf(const Equation& equation);
    void Hide(Cell& cell, int creationOrder);
    void LayOutCells(const std::vector<bool>& currentMap);
    bool IsShapeEditorFill() const { return fillStyle == FillStyle::ShapeEditor; }
    void WriteStatus();
    bool FailGeneration(Failure failure);

    std::optional<PuzzleData> puzzleData_;
    OperatorTable allowedOperatorsCount_;
    int currentMatrixCount_ = 0;
    std::vector<Cell> spawnedCells_;
    std::vector<int> cellIndexAt_;  // x * side + y -> index in spawnedCells_, or -1
    std::optional<std::vector<Equation>> cachedShuffledEquations_;
    std::vector<HiddenCell> hiddenCells_;
    int answer_ = 0;
    int repeatCount_ = 0;
    Failure failure_ = Failure::None;
    std::string statusText_;
    engine::Color statusColor_;
    Status status_ = Status::InstantFill;
    bool rulesErrorShown_ = false;
    std::vector<int> emptyRows_, emptyColumns_;
};
