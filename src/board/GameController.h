#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardGenerator.h"
#include "board/GameStart.h"
#include "board/Operators.h"
#include "board/PlayBoard.h"
#include "board/PuzzleData.h"
#include "core/DifficultySettings.h"
#include "core/EventInterfaces.h"
#include "core/SoundManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/OrderedDictionary.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

class CellController;
class CellInteraction;
class GameTimerController;
class GameWin;
struct HiddenCell;

// The board of the scene "Game": builds it from the puzzle model, starts, saves and restarts the
// game, applies hints and takes the player's placements, colours them and declares the win. The
// rules of all of it are the puzzle model's; this component gives them the scene's board and shows
// what they decide.
class GameController : public engine::Component,
                       public ICellHandler,
                       public IHintUseHandler,
                       public IGameControllerHandler,
                       private PlayBoard {
public:
    // One active board cell and its view.
    struct Cell : BoardCell {
        engine::Handle<engine::GameObject> cellObject;
        engine::Handle<CellController> cellController;
        engine::Handle<engine::Text> textLabel;
    };
    using Equation = ::Equation;
    using Template = std::function<void(engine::GameObject&)>;

    static constexpr int repeatCountLimit = BoardGenerator::repeatCountLimit;
    static constexpr double delayLoadSeconds = 0.1;
    static constexpr double disableGridSeconds = 0.5;

    GameController();
    ~GameController() override;

    PuzzleData puzzleData;
    std::vector<Operators> allowedOperatorsCount;
    bool isOrdered = false;
    engine::Handle<engine::GridLayoutGroup> gridLayout;
    engine::Handle<engine::GameObject> gridContent;
    Template activeCellTemplate;
    Template emptySlotTemplate;
    engine::OrderedDictionary<engine::Vector2, Cell> spawnedCells;
    int currentMatrixCount = 0;
    int currentMapIndex = 0;
    engine::Handle<engine::GridLayoutGroup> hiddenCellsGridLayout;
    engine::Handle<engine::GameObject> hiddenCellsContent;
    Template tileTemplate;
    engine::Handle<engine::Canvas> mainCanvas;
    engine::Handle<engine::GameObject> generationPanel;
    // Shown over the generation overlay when every layout has failed to fill; it leads to the menu.
    engine::Handle<engine::GameObject> generationFailedPanel;
    std::vector<std::unique_ptr<HiddenCell>> hiddenCells;
    SimpleSound cellPlacedSound, swapSound;
    bool isDebugMode = false;
    engine::Handle<engine::Text> labelOperatorsCount;
    engine::Handle<engine::Text> labelRulesError;
    DifficultySettings currentDifficultySettings;
    engine::Handle<GameTimerController> gameTimerController;
    engine::Handle<GameWin> gameWin;
    float mapAnimationStrength = 12;
    float mapAnimationDuration = 0.15f;
    float mapAnimationDelay = 0.05f;
    float mapAnimationScaleStrength = 1.08f;
    int repeatCount = 0;

    // Generation (the filling itself is the puzzle model's).
    // False when the generation failed; outside debug mode a restart has then been asked for.
    bool GenerateMap(int mapIndex);
    void Create(const std::vector<bool>& currentMap);
    void Clear();
    bool GenerateAllCells();
    const std::vector<Equation>& GetEquationsList();
    bool GenerateMissingCells(std::vector<BoardGenerator::Cell>& cells);
    void GenerateOperators(std::vector<BoardGenerator::Cell>& cells, bool isHaveAnswer);
    int GenerateValues(BoardGenerator::Cell& a, BoardGenerator::Cell& op, BoardGenerator::Cell& b);
    bool CheckEquations();
    bool GetIsActive(int i, int j) const;
    void HidePercentage();
    engine::Task DisableGrid();
    // The board cell at a position, or null.
    Cell* FindCell(engine::Vector2 position);
    // The model the board was generated with; null before the first generation.
    BoardGenerator* Generator() const { return generator_.get(); }

    // Game start, save and restart.
    void NewGame(int seedForMap);
    void NewMap(int seedForMap);
    static void ResetCheck();
    void SetupSettings();
    void ChangeDailyMap();
    static void SetStatistics();
    engine::Task DelayLoad();
    void Load();
    void Save();
    void RestartMap(bool isByPlayer);
    void ChangeMap(bool isForward);
    void AskIfWantToRestart();
    void CloseAskingPrompt();
    // A saved game the menu may offer: present, not ended and on a layout and difficulty that exist.
    static bool CanContinue(const std::shared_ptr<PlayerData::CurrentGame>& saved, int layoutCount);

    // Hints.
    void OnUseHint() override;
    engine::Task UseHintWait(HiddenCell* cell, engine::Vector2 emptyCell);

    // Placement, colouring and the win check.
    void OnSetActive(engine::Vector2 pos, bool isActive) override;
    void OnSetNumber(engine::Vector2 pos, const std::string& _GUID, CellSoundType soundType) override;
    void OnRemoveNumber(engine::Vector2 pos, const std::string& _GUID) override;
    void OnSetCellsAnswered() override;
    void OnWaveAnimation(bool isWrongAnswersCheck) override;
    bool IsGuessNumbersRightTest();
    bool CheckAllGuessNumbersPlacedOnly();
    void UpdateColors();
    void ChangeOrder();
    engine::Task MapAnimation(engine::Vector3 centre);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // The scene's board for the rules of play.
    const std::vector<Equation>& Equations() override { return GetEquationsList(); }
    BoardCell* CellAt(engine::Vector2 position) override { return FindCell(position); }
    int TileCount() const override { return static_cast<int>(hiddenCells.size()); }
    BoardTile& TileAt(int index) override;

    void StartGame();
    // The rules of a start over this scene's layouts and the difficulty tables.
    GameStart StartRules() const;
    // What a start reads and changes of the game state, and its write-back.
    static GameStart::State ReadStartState();
    static void WriteStartState(const GameStart::State& state);
    // Takes a start's layout, difficulty and seed: the generation follows.
    void ApplySetup(const GameStart::Setup& setup);
    void RaiseStartEvents();
    // Save after a tile was put on or taken off a spot and the board has handled it.
    void SaveMove();
    void GiveUpGeneration();
    static Difficulty CurrentDifficulty();
    static void SendHintMetric(GameType gameType);
    // The input component of a tile, or null when its object is gone.
    static CellInteraction* InteractionOf(const HiddenCell& tile);
    // False for a tile flying back to the tray, which ignores presses.
    static bool CanMove(const HiddenCell& tile);
    bool CanMove(int tile) const;
    // Selects a spot unless it is selected, then places the tile on it by the tap path, silently.
    static void ReplayPlacement(Cell& spot, HiddenCell& tile);

    // The model of the board, or the bare equation filler before a board exists.
    BoardGenerator& Filler();
    void BuildTray();

    std::unique_ptr<BoardGenerator> generator_;
    std::unique_ptr<OperatorTable> operatorTable_;
    // Set from a continue's start until its saved placements are replayed: until then the board
    // holds only part of the saved game.
    bool isLoadPending_ = false;
};
