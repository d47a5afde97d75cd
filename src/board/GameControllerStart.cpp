// The game start, the save of the game in progress and the restarts of the board component.
#include "board/CellController.h"
#include "board/CellInteraction.h"
#include "board/GameController.h"
#include "board/GameTimerController.h"
#include "board/HiddenCell.h"
#include "board/SavedGame.h"
#include "core/DataStorage.h"
#include "core/GameInfoText.h"
#include "core/GameStateController.h"
#include "core/SceneLoader.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
GameStateController& State() { return GameStateController::Instance(); }
PlayerData& Data() { return DataStorage::Instance().PlayerData; }
PlayerData::CurrentGame& Live() { return *State().currentGameSettings; }
}  // namespace

Difficulty GameController::CurrentDifficulty() {
    const DifficultySettings* settings = State().GetCurrentDifficultySettings();
    return settings ? settings->difficulty : Difficulty::Normal;
}

bool GameController::CanContinue(const std::shared_ptr<PlayerData::CurrentGame>& saved, int layoutCount) {
    return GameStart(layoutCount, State().Difficulties()).CanContinue(saved);
}

GameStart GameController::StartRules() const {
    return GameStart(static_cast<int>(puzzleData.puzzles.size()), State().Difficulties());
}

GameStart::State GameController::ReadStartState() {
    GameStateController& state = State();
    PlayerData& data = Data();
    return {.gameType = state.gameType,
            .live = state.currentGameSettings,
            .savedGame = data.currentGame,
            .savedEndlessRun = data.currentEndlessGame,
            .developerCopy = state.currentGameSettingsDEV,
            .savedMapIndex = state.savedMapIndex,
            .difficulty = CurrentDifficulty(),
            .dailyDateTime = state.dailyDateTime,
            .failures = state.generationFailures};
}

void GameController::WriteStartState(const GameStart::State& start) {
    GameStateController& state = State();
    state.gameType = start.gameType;
    state.currentGameSettings = start.live;
    state.savedMapIndex = start.savedMapIndex;
    state.SetDifficultySettings(start.difficulty);
    Data().currentEndlessGame = start.savedEndlessRun;
}

void GameController::ApplySetup(const GameStart::Setup& setup) {
    currentMapIndex = setup.mapIndex;
    if (const DifficultySettings* settings = State().GetCurrentDifficultySettings())
        currentDifficultySettings = *settings;
    else
        engine::Debug::LogError("[Start Game] No difficulty settings for the current difficulty");
    engine::Random::InitState(setup.seed);
}

void GameController::StartGame() {
    GameStart::State start = ReadStartState();
    std::optional<GameStart::Setup> setup = StartRules().Start(start);
    WriteStartState(start);
    if (setup) {
        ApplySetup(*setup);
        if (setup->buildsBoard && GenerateMap(currentMapIndex)) {
            if (setup->countsAsStarted) SetStatistics();
            if (setup->replaysPlacements) {
                isLoadPending_ = true;
                StartCoroutine(DelayLoad());
            }
        } else if (setup->buildsBoard) {
            GameStart::BoardFailed(Live(), *setup);
        }
    }
    RaiseStartEvents();
    PlayerData::CurrentGame& live = Live();
    engine::Debug::Log("[GameInfo] Play Report\n" + GameInfoText(live, live.gameType));
}

void GameController::RaiseStartEvents() {
    using EventBusSystem::EventBus;
    int time = Live().time;
    EventBus::RaiseEvent<IPauseHandler>([&](IPauseHandler& h) { h.InitTime(time); });
    EventBus::RaiseEvent<IPauseHandler>([](IPauseHandler& h) { h.SetPause(false); });
    EventBus::RaiseEvent<IFontHandler>([](IFontHandler& h) { h.OnInit(); });
    EventBus::RaiseEvent<IFontHandler>([](IFontHandler& h) { h.OnUpdateDivision(); });
    EventBus::RaiseEvent<IFontHandler>([](IFontHandler& h) { h.OnUpdateLarge(); });
    std::shared_ptr<PlayerData::CurrentGame> live = State().currentGameSettings;
    GameType gameType = State().gameType;
    EventBus::RaiseEvent<IDEVGameInfoHandler>([&](IDEVGameInfoHandler& h) { h.OnInit(*live, gameType); });
    EventBus::RaiseEvent<IEndlessModeHander>([](IEndlessModeHander& h) { h.OnInit(); });
    EventBus::RaiseEvent<IQuizModeHandler>([](IQuizModeHandler& h) { h.OnInit(); });
}

void GameController::NewGame(int seedForMap) {
    GameStart::State start = ReadStartState();
    StartRules().NewGame(start, seedForMap);
    WriteStartState(start);
}

void GameController::NewMap(int seedForMap) {
    GameStart::State start = ReadStartState();
    StartRules().NewMap(start, seedForMap);
    WriteStartState(start);
}

void GameController::ResetCheck() {
    GameStart::State start = ReadStartState();
    GameStart::ResetCheck(start);
    WriteStartState(start);
}

void GameController::SetupSettings() {
    GameStart::State start = ReadStartState();
    GameStart::Setup setup = GameStart::SetupSettings(start);
    WriteStartState(start);
    ApplySetup(setup);
}

void GameController::ChangeDailyMap() {
    GameStart::State start = ReadStartState();
    GameStart::Setup setup{currentMapIndex};
    StartRules().ChangeDailyMap(start, setup);
    WriteStartState(start);
    currentMapIndex = setup.mapIndex;
    engine::Random::InitState(setup.seed);
}

void GameController::SetStatistics() {
    PlayerData::Statistics& statistics = Data().allStatistics[CurrentDifficulty()];
    statistics.gamesStarted += 1;
    engine::Debug::LogFormat("[Statistics] Added 1 to games started: {0}", statistics.gamesStarted);
    DataStorage::Instance().SaveData();
}

engine::Task GameController::DelayLoad() {
    co_await engine::WaitForSeconds{delayLoadSeconds};
    Load();
}

void GameController::Load() {
    for (const SavedGame::Replay& replay :
         SavedGame::Replays(Live().placedCells, *this, [this](int tile) { return CanMove(tile); }))
        ReplayPlacement(*FindCell(replay.spot), *hiddenCells[replay.tile]);
    isLoadPending_ = false;
}

CellInteraction* GameController::InteractionOf(const HiddenCell& tile) {
    engine::GameObject* slot = tile.cellSlot.Get();
    return slot ? slot->GetComponent<CellInteraction>() : nullptr;
}

bool GameController::CanMove(const HiddenCell& tile) {
    const CellInteraction* interaction = InteractionOf(tile);
    return interaction && !interaction->isAnimationLock;
}

bool GameController::CanMove(int tile) const { return CanMove(*hiddenCells.at(tile)); }

void GameController::ReplayPlacement(Cell& spot, HiddenCell& tile) {
    CellController* view = spot.cellController.Get();
    CellInteraction* interaction = InteractionOf(tile);
    if (!view || !interaction) return;
    if (!view->IsSelectionShown()) view->OnPointerDown();
    interaction->OnPointerDown(nullptr);
    interaction->OnPointerUp(nullptr);
}

void GameController::Save() {
    GameStateController& state = State();
    SavedGame::Slot slot = SavedGame::SlotOf(state.gameType);
    if (slot == SavedGame::Slot::None) return;
    int time = Live().time;
    if (GameTimerController* timer = gameTimerController.Get()) time = timer->time;
    SavedGame::Snapshot(Live(), *this, time, currentMapIndex, CurrentDifficulty(), isLoadPending_);
    (slot == SavedGame::Slot::EndlessRun ? Data().currentEndlessGame : Data().currentGame) = state.currentGameSettings;
    DataStorage::Instance().SaveData();
}

// A game killed in the middle keeps every move made so far; the replay of a continue only restores
// what the file already holds.
void GameController::SaveMove() {
    if (!isLoadPending_) Save();
}

void GameController::OnApplicationPause(bool) { Save(); }

void GameController::OnApplicationQuit() { Save(); }

void GameController::RestartMap(bool isByPlayer) {
    GameStart::State start = ReadStartState();
    GameStart::Restart(start, currentMapIndex, isByPlayer);
    WriteStartState(start);
    SceneLoader::Instance().OpenScene(ScenesData::Game, engine::LoadSceneMode::Single);
}

void GameController::ChangeMap(bool isForward) {
    int last = static_cast<int>(puzzleData.puzzles.size()) - 1;
    if (isForward && currentMapIndex < last) currentMapIndex += 1;
    if (!isForward && currentMapIndex > 0) currentMapIndex -= 1;
    RestartMap(false);
}

void GameController::AskIfWantToRestart() {
    EventBusSystem::EventBus::RaiseEvent<IPauseHandler>([](IPauseHandler& h) { h.SetPause(true); });
}

void GameController::CloseAskingPrompt() {
    EventBusSystem::EventBus::RaiseEvent<IPauseHandler>([](IPauseHandler& h) { h.SetPause(false); });
}
