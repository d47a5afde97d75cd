/*
 * Edits a board shape as a square lattice of toggled cells. A page of puzzleData sets the slider,
 * Create builds the lattice from the slider, and Check asks ShapeMarks for the look of each
 * position. The other steps work on spawnedCells: toggles arrive through the event bus and change
 * its flags, the test fill writes texts into it, and SendPuzzle posts its flags. currentCount must
 * match that list, as CellAt uses the one to index the other.
 */
#include "devtools/PuzzleCreator.h"

#include "board/BoardGenerator.h"
#include "core/EventBus.h"
#include "devtools/ShapeMarks.h"
#include "devtools/WebForms.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace {
// Positions odd in both coordinates start outside the shape: a lattice of side 3 leaves out only
// (1, 1) and starts with 8 active cells.
bool IsAlwaysEmpty(int x, int y) { return x % 2 == 1 && y % 2 == 1; }
}  // namespace

void PuzzleCreator::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void PuzzleCreator::Start() { RegenerateMap(); }

void PuzzleCreator::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void PuzzleCreator::RegenerateMap() {
    // On an empty list even page 0 is out of range, and at() would throw.
    if (puzzleData.puzzles.empty()) return;
    const PuzzleSettings& page = puzzleData.puzzles.at(currentPageIndex);
    if (engine::Text* label = puzzleDataText.Get())
        label->text = engine::Format("{0}/{1}", currentPageIndex + 1, puzzleData.puzzles.size());
    // The slider is set before Create, which reads the side from it: a matrixCount of 5 gives 2 *
    // 5 - 1 = 9.
    if (engine::Slider* size = slider.Get()) size->SetValue(static_cast<float>(page.matrixCount));
    Create();
    // Stops at the shorter list, so positions the page has no entry for keep Create's starting
    // pattern.
    for (size_t index = 0; index < spawnedCells.size() && index < page.cells.size(); ++index) {
        Cell& cell = spawnedCells[index];
        cell.isActive = page.cells[index];
        if (CellController* view = cell.cellController.Get()) {
            view->ChangeType(cell.isActive ? ::Cell::State::Predefined : ::Cell::State::Invisible);
            view->ChangeActive(cell.isActive);
        }
    }
    Check();
}

void PuzzleCreator::OnChangeCount() {
    engine::Slider* size = slider.Get();
    if (engine::Text* label = labelCount.Get(); label && size)
        label->text = engine::Format("{0}\n<size=18>Поля для угадывания</size>", size->value());
}

void PuzzleCreator::Clear() {
    for (Cell& cell : spawnedCells)
        if (engine::GameObject* object = cell.cellObject.Get()) engine::GameObject::Destroy(object);
    spawnedCells.clear();
    if (engine::Text* status = labelOperatorsCount.Get()) status->text.clear();
}

void PuzzleCreator::Create() {
    Clear();
    const engine::Slider* size = slider.Get();
    // Without a slider the side is 2 * 0 - 1 = -1; the old cells are gone by then, and CellAt
    // rejects every position.
    const int side = 2 * static_cast<int>(size ? size->value() : 0) - 1;
    currentCount = side;
    engine::GridLayoutGroup* grid = gridLayout.Get();
    engine::GameObject* parent = content.Get();
    if (!grid || !parent || side <= 0) return;
    // The width alone: the editor's grid is as wide as the screen and may run below it.
    const float width = engine::RectTransform::Of(grid->gameObject()).size().x;
    // Takes off 10 and one unit for each gap between columns: width 540 and side 9 give (540 - 10
    // - 8) / 9 = 58.
    const float cellSize = (width - 10 - static_cast<float>(side - 1)) / static_cast<float>(side);
    grid->cellSize = {cellSize, cellSize};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = side;
    spawnedCells.reserve(static_cast<size_t>(side) * side);
    // x runs outermost, so cells enter the list in the order that CellAt and CellMask rely on.
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            engine::GameObject& object = engine::GameObject::Instantiate(cellTemplate, parent, engine::Format("Cell_{0}_{1}", x, y));
            Cell& cell = spawnedCells.emplace_back();
            cell.cellObject = engine::Handle<engine::GameObject>(&object);
            cell.cellController = engine::Handle<CellController>(object.GetComponent<CellController>());
            cell.textLabel = engine::Handle<engine::Text>(object.GetComponentInChildren<engine::Text>(true));
            cell.isActive = !IsAlwaysEmpty(x, y);
            if (CellController* view = cell.cellController.Get()) {
                view->Initialize({static_cast<float>(x), static_cast<float>(y)},
                                 cell.isActive ? ::Cell::State::Predefined : ::Cell::State::Invisible);
                // So that the cell's toggle reads the flag the record holds.
                view->ChangeActive(cell.isActive);
            }
        }
    }
}

void PuzzleCreator::ChangeMap(bool isRight) {
    const int next = currentPageIndex + (isRight ? 1 : -1);
    if (next < 0 || next >= static_cast<int>(puzzleData.puzzles.size())) return;
    currentPageIndex = next;
    RegenerateMap();
}

// No Check follows, so the marks change at the next toggle, which judges the whole lattice by the
// emptied flags.
void PuzzleCreator::DeactivateAllCells() {
    for (Cell& cell : spawnedCells) {
        cell.isActive = false;
        // The looks stay as they are; only the flag the toggle reads follows.
        if (CellController* view = cell.cellController.Get()) view->ChangeActive(false);
    }
}

std::vector<bool> PuzzleCreator::CellMask() const {
    std::vector<bool> mask;
    mask.reserve(spawnedCells.size());
    for (const Cell& cell : spawnedCells) mask.push_back(cell.isActive);
    return mask;
}

PuzzleCreator::Cell* PuzzleCreator::CellAt(engine::Vector2 pos) {
    const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
    if (x < 0 || y < 0 || x >= currentCount || y >= currentCount) return nullptr;
    // With a side of 9, position (2, 3) is entry 2 * 9 + 3 = 21.
    return &spawnedCells[static_cast<size_t>(x) * currentCount + y];
}

void PuzzleCreator::Check() {
    const std::vector<::Cell::State> marks = ShapeMarks(currentCount, CellMask());
    for (size_t i = 0; i < marks.size() && i < spawnedCells.size(); ++i)
        if (CellController* view = spawnedCells[i].cellController.Get()) view->ChangeType(marks[i]);
}

void PuzzleCreator::OnSetActive(engine::Vector2 pos, bool isActive) {
    Cell* cell = CellAt(pos);
    if (!cell) return;
    cell->isActive = isActive;
    if (CellController* view = cell->cellController.Get()) view->ChangeActive(isActive);
    // One toggle can change the marks of positions up to two steps away, so the whole lattice is
    // judged again.
    Check();
}

void PuzzleCreator::OnGenerateAllCells() {
    repeatCount = 0;
    // The game's fill on the editor's shape, from wherever the global generator stands.
    BoardGenerator fill{OperatorTable(allowedOperatorsCount, "the shape editor's operator table")};
    fill.fillStyle = BoardGenerator::FillStyle::ShapeEditor;
    // CellMask returns a copy, so the fill leaves the editor's flags alone; its texts are carried
    // back by position below.
    fill.LayOut(currentCount, CellMask());
    fill.GenerateAllCells();
    repeatCount = fill.RepeatCount();

    // Texts of an earlier fill go first; otherwise positions this fill does not return would keep
    // them.
    for (Cell& cell : spawnedCells) cell.text.clear();
    for (const BoardGenerator::Cell& filled : fill.SpawnedCells())
        if (Cell* cell = CellAt(filled.position)) cell->text = filled.text;
    // Cells outside every equation keep their labels.
    for (const BoardGenerator::Equation& equation : fill.GetEquationsList()) {
        for (engine::Vector2 pos : equation) {
            Cell* cell = CellAt(pos);
            if (engine::Text* label = cell->textLabel.Get()) label->text = cell->text;
            // The label takes the number or operator colour of the cell's look.
            if (CellController* view = cell->cellController.Get()) view->ChangeType(view->currentCellState);
        }
    }
    if (engine::Text* status = labelOperatorsCount.Get()) {
        status->text = fill.StatusText();
        // The status value doubles as the index into repeats, so both must keep one order; a value
        // past the end leaves the colour unchanged.
        const size_t kind = static_cast<size_t>(fill.GetStatus());
        if (kind < repeats.size()) status->color = repeats[kind].color;
    }
}

void PuzzleCreator::SendPuzzle() {
    std::string mask = CellMaskJson(CellMask());
    // Logged first, because the next line moves the string away.
    engine::Debug::Log(mask);
    StartCoroutine(SendForm(WebForm::ShapeSubmissionForm, std::move(mask), engine::LogType::Log, engine::LogType::Warning));
}
