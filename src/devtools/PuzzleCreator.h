#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/CellController.h"
#include "board/Operators.h"
#include "board/PuzzleData.h"
#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

// The board-shape editor: pages through the shipped board shapes, lays out fresh lattices, marks
// where a shape fits the pattern of equations, test-fills it with the game's fill and posts its
// cell mask to the shape form. Cells are toggled through ICellHandler::OnSetActive.
class PuzzleCreator : public engine::Component, public ICellHandler {
public:
    struct Cell {
        engine::Handle<engine::GameObject> cellObject;
        engine::Handle<CellController> cellController;
        bool isActive = false;  // the position belongs to the shape
        std::string text;       // the test fill's text; empty when none
        engine::Handle<engine::Text> textLabel;
    };
    // A status colour of the test fill.
    struct Difficulty {
        engine::Color color;
    };
    using Template = std::function<void(engine::GameObject&)>;

    engine::Handle<engine::GridLayoutGroup> gridLayout;
    engine::Handle<engine::Slider> slider;  // the size n; the lattice side is 2n - 1
    engine::Handle<engine::Text> labelCount;
    engine::Handle<engine::Text> labelOperatorsCount;
    engine::Handle<engine::GameObject> content;
    Template cellTemplate;
    // Instant fill, refilled, limit exceeded.
    std::vector<Difficulty> repeats;
    PuzzleData puzzleData;
    engine::Handle<engine::Text> puzzleDataText;
    int currentPageIndex = 0;
    int currentCount = 0;
    std::vector<Operators> allowedOperatorsCount;
    int repeatCount = 0;

    void RegenerateMap();
    void OnChangeCount();
    void Create();
    void ChangeMap(bool isRight);
    void DeactivateAllCells();
    void OnGenerateAllCells();
    void SendPuzzle();
    // Redraws the marks of every position.
    void Check();

    // Every lattice position row by row: entry x * currentCount + y.
    const std::vector<Cell>& SpawnedCells() const { return spawnedCells; }
    // The active flags in the same order, the layout of a shape's cells.
    std::vector<bool> CellMask() const;

    void OnSetActive(engine::Vector2 pos, bool isActive) override;
    // The editor has no tiles.
    void OnSetNumber(engine::Vector2, const std::string&, CellSoundType) override {}
    void OnRemoveNumber(engine::Vector2, const std::string&) override {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Clear();
    Cell* CellAt(engine::Vector2 pos);

    std::vector<Cell> spawnedCells;
};
