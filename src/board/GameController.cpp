#include "board/GameController.h"

#include <algorithm>

#include "board/CellController.h"
#include "board/CellInteraction.h"
#include "board/HiddenCell.h"
#include "core/GameStateController.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "modes/GameWin.h"

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void GameController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void GameController::Start() { StartGame(); }

GameController::Cell* GameController::FindCell(engine::Vector2 position) { return spawnedCells.Find(position); }

BoardTile& GameController::TileAt(int index) { return *hiddenCells.at(index); }

bool GameController::GenerateMap(int mapIndex) {
    try {
        if (!operatorTable_) operatorTable_ = std::make_unique<OperatorTable>(allowedOperatorsCount);
    } catch (const std::exception& e) {
        engine::Debug::LogError(engine::Format("[Game] The operator table cannot be used: {0}", e.what()));
        return false;
    }
    if (mapIndex < 0 || mapIndex >= static_cast<int>(puzzleData.puzzles.size())) {
        engine::Debug::LogError(
            engine::Format("[Game] There is no layout {0} among {1}", mapIndex, puzzleData.puzzles.size()));
        return false;
    }
    generator_ = std::make_unique<BoardGenerator>(puzzleData, *operatorTable_, currentDifficultySettings,
                                                  GameStateController::Instance().randomSeed);
    generator_->currentMapIndex = currentMapIndex;
    generator_->isDebugMode = isDebugMode;
    currentMatrixCount = puzzleData.puzzles[mapIndex].Side();
    bool generated = generator_->GenerateMap(mapIndex);
    repeatCount = generator_->RepeatCount();
    currentMapIndex = generator_->currentMapIndex;

    Create(puzzleData.puzzles[mapIndex].cells);
    for (BoardGenerator::Cell& model : generator_->SpawnedCells()) {
        Cell* cell = FindCell(model.position);
        if (!cell) continue;
        cell->isActive = true;
        cell->text = model.text;
        if (engine::Text* label = cell->textLabel.Get()) label->text = model.text;
        if (CellController* view = cell->cellController.Get()) {
            view->ChangeType(::Cell::State::Predefined);
            view->ChangeActive(true);
        }
    }
    if (engine::Text* status = labelOperatorsCount.Get()) {
        status->text = generator_->StatusText();
        status->color = generator_->StatusColor();
    }
    if (engine::Text* rulesError = labelRulesError.Get())
        rulesError->gameObject().SetActive(generator_->IsRulesErrorShown());

    GenerationFailures& failures = GameStateController::Instance().generationFailures;
    if (generated) {
        failures.Clear();
        BuildTray();
        if (engine::GameObject* panel = generationPanel.Get()) panel->SetActive(false);
        StartCoroutine(DisableGrid());
        return true;
    }
    if (!isDebugMode) {
        if (failures.Fail(mapIndex, static_cast<int>(puzzleData.puzzles.size())))
            GiveUpGeneration();
        else
            RestartMap(false);
    }
    return false;
}

// Restarting once every layout has failed would regenerate for ever: the player is told and
// sent back to the menu, and the next start tries afresh.
void GameController::GiveUpGeneration() {
    GenerationFailures& failures = GameStateController::Instance().generationFailures;
    engine::Debug::LogError(engine::Format(
        "[Start Game] No layout could be filled in {0} generations in a row; the start gives up", failures.inRow));
    failures.Clear();
    if (engine::GameObject* panel = generationFailedPanel.Get()) panel->SetActive(true);
}

void GameController::Clear() {
    if (engine::GameObject* content = gridContent.Get())
        for (const auto& child : content->children()) engine::GameObject::Destroy(child.get());
    spawnedCells.Clear();
}

void GameController::Create(const std::vector<bool>& currentMap) {
    Clear();
    int side = currentMatrixCount;
    // The end screen sizes its preview of the board by it.
    if (GameWin* end = gameWin.Get()) end->currentMatrixCount = side;
    engine::GameObject* content = gridContent.Get();
    engine::GridLayoutGroup* grid = gridLayout.Get();
    if (!content || !grid) return;
    engine::Vector2 area = engine::RectTransform::Of(grid->gameObject()).size();
    float cellSize = (std::min(area.x, area.y) - 10 - static_cast<float>(side - 1)) / static_cast<float>(side);
    grid->cellSize = {cellSize, cellSize};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;

    // The model has found and logged the lattice rows and columns without an active cell; the grid
    // leaves them out, keeping the cell size of the full side.
    auto isEmptyLine = [](const std::vector<int>& lines, int line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const std::vector<int>& emptyRows = generator_->EmptyRows();
    const std::vector<int>& emptyColumns = generator_->EmptyColumns();
    grid->constraintCount = side - static_cast<int>(emptyColumns.size());
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            engine::Vector2 position{static_cast<float>(x), static_cast<float>(y)};
            if (!currentMap.at(x * side + y)) {
                if (!isEmptyLine(emptyRows, x) && !isEmptyLine(emptyColumns, y))
                    engine::GameObject::Instantiate(emptySlotTemplate, content, "Empty");
                continue;
            }
            engine::GameObject& object =
                engine::GameObject::Instantiate(activeCellTemplate, content, engine::Format("Cell_{0}_{1}", x, y));
            auto* view = object.GetComponent<CellController>();
            if (view) view->Initialize(position, ::Cell::State::Predefined);
            if (auto* collider = object.GetComponent<engine::BoxCollider2D>()) collider->size = {cellSize, cellSize};
            Cell& cell = spawnedCells[position];
            cell.position = position;
            cell.cellObject = engine::Handle<engine::GameObject>(&object);
            cell.cellController = engine::Handle<CellController>(view);
            cell.isActive = true;
            cell.textLabel = engine::Handle<engine::Text>(object.GetComponentInChildren<engine::Text>(true));
        }
    }
}

bool GameController::GenerateAllCells() { return generator_ && generator_->GenerateAllCells(); }

const std::vector<GameController::Equation>& GameController::GetEquationsList() {
    static const std::vector<Equation> none;
    return generator_ ? generator_->GetEquationsList() : none;
}

bool GameController::GenerateMissingCells(std::vector<BoardGenerator::Cell>& cells) {
    return Filler().GenerateMissingCells(cells);
}

void GameController::GenerateOperators(std::vector<BoardGenerator::Cell>& cells, bool isHaveAnswer) {
    std::vector<BoardGenerator::Cell*> pointers;
    for (BoardGenerator::Cell& cell : cells) pointers.push_back(&cell);
    Filler().GenerateOperators(pointers, isHaveAnswer);
}

int GameController::GenerateValues(BoardGenerator::Cell& a, BoardGenerator::Cell& op, BoardGenerator::Cell& b) {
    return Filler().GenerateValues(a, op, b);
}

BoardGenerator& GameController::Filler() {
    if (!generator_) {
        if (!operatorTable_) operatorTable_ = std::make_unique<OperatorTable>(allowedOperatorsCount);
        generator_ = std::make_unique<BoardGenerator>(*operatorTable_);
    }
    return *generator_;
}

bool GameController::CheckEquations() { return generator_ && generator_->CheckEquations(); }

bool GameController::GetIsActive(int i, int j) const {
    const Cell* cell = spawnedCells.Find({static_cast<float>(i), static_cast<float>(j)});
    return cell && cell->isActive;
}

void GameController::HidePercentage() {
    if (!generator_) return;
    generator_->HidePercentage();
    BuildTray();
}

void GameController::BuildTray() {
    for (auto& tile : hiddenCells)
        if (engine::GameObject* placeholder = tile->cellPlaceholder.Get()) engine::GameObject::Destroy(placeholder);
    hiddenCells.clear();
    for (auto& entry : spawnedCells) entry.second.isMarkedAsHiddenSpot = false;
    engine::GameObject* tray = hiddenCellsContent.Get();
    for (const BoardGenerator::HiddenCell& model : generator_->HiddenCells()) {
        Cell* cell = FindCell(model.cell);
        if (!cell) continue;
        cell->isMarkedAsHiddenSpot = true;
        if (CellController* view = cell->cellController.Get()) view->ChangeType(::Cell::State::NeedToGuess);
        // The model's tile, with its views below.
        auto tile = std::make_unique<HiddenCell>(HiddenCell{model});
        if (tray) {
            engine::GameObject& placeholder =
                engine::GameObject::Instantiate(tileTemplate, tray, engine::Format("Tile_{0}", model.creationOrder));
            engine::GameObject* slot = placeholder.GetChild(0);
            if (engine::Text* label = placeholder.GetComponentInChildren<engine::Text>(true)) label->text = cell->text;
            if (auto* interaction = placeholder.GetComponentInChildren<CellInteraction>(true))
                interaction->Init(mainCanvas.Get(), tile->guid);
            tile->cellSlot = engine::Handle<engine::GameObject>(slot);
            tile->cellPlaceholder = engine::Handle<engine::GameObject>(&placeholder);
            tile->cellController = engine::Handle<CellController>(placeholder.GetComponentInChildren<CellController>(true));
        }
        hiddenCells.push_back(std::move(tile));
    }
}

engine::Task GameController::DisableGrid() {
    co_await engine::WaitForSecondsRealtime{disableGridSeconds};
    if (engine::GridLayoutGroup* tray = hiddenCellsGridLayout.Get()) tray->SetEnabled(false);
}
