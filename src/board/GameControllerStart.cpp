// The game start, the save of the game in progress and the restarts of the board component.
#include <algorithm>

#include "board/CellController.h"
#include "board/CellInteraction.h"
#include "board/GameController.h"
#include "board/GameTimerController.h"
#include "board/HiddenCell.h"
#include "core/DataStorage.h"
#include "core/GameInfoText.h"
#include "core/GameStateController.h"
#include "core/SceneLoader.h"
#include "engine/Format.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
constexpr const char* kGameScene = "Game";

GameStateController& State() { return GameStateController::Instance(); }
PlayerData& Data() { return DataStorage::Instance().PlayerData; }
PlayerData::CurrentGame& Live() { return *State().currentGameSettings; }

// A kept record rebuilds its board only on a layout that exists and a difficulty the tables know;
// on anything else it would give another board, and its first save would overwrite the record.
bool IsPlayable(const std::shared_ptr<PlayerData::CurrentGame>& game, int layoutCount) {
    return game && game->mapIndex >= 0 && game->mapIndex < layoutCount &&
           State().GetDifficultySettings(game->difficulty) != nullptr;
}

int PositiveModulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }
}  // namespace

Difficulty GameController::CurrentDifficulty() {
    const DifficultySettings* settings = State().GetCurrentDifficultySettings();
    return settings ? settings->difficulty : Difficulty::Normal;
}

int GameController::FreshSeed() { return engine::Guid::NewGuid().GetHashCode(); }

int GameController::DailySeed(const engine::DateTime& dailyDateTime) {
    auto fileTime = static_cast<uint64_t>(dailyDateTime.Date().FileTimeTicks());
    return static_cast<int32_t>(static_cast<uint32_t>(fileTime & 0xFFFFFFFFu));
}

bool GameController::CanContinue(const std::shared_ptr<PlayerData::CurrentGame>& saved, int layoutCount) {
    return IsPlayable(saved, layoutCount) && !saved->isGameEnded;
}

bool GameController::IsEndless(GameType gameType) {
    return gameType == GameType::NewEndless || gameType == GameType::Endless;
}

void GameController::StartGame() {
    GameStateController& state = State();
    PlayerData& data = Data();
    const int layoutCount = static_cast<int>(puzzleData.puzzles.size());
    if (state.gameType == GameType::Endless && data.currentEndlessGame && data.currentEndlessGame->isNextStage)
        state.gameType = GameType::NewEndless;
    // A record that cannot be played is left as it is, and a new game of the same kind starts.
    struct KeptRecord {
        GameType gameType;
        const std::shared_ptr<PlayerData::CurrentGame>& record;
        GameType fallback;
        const char* what;
    };
    for (const KeptRecord& kept : {KeptRecord{GameType::Continue, data.currentGame, GameType::NewGame, "saved game"},
                                   KeptRecord{GameType::Endless, data.currentEndlessGame, GameType::NewEndless, "saved endless run"},
                                   KeptRecord{GameType::DEV, state.currentGameSettingsDEV, GameType::NewGame, "developer record"}}) {
        if (state.gameType != kept.gameType || IsPlayable(kept.record, layoutCount)) continue;
        engine::Debug::LogWarning(engine::Format("[Start Game] No {0} on an existing layout and difficulty; a new {1} starts",
                                                 kept.what, EnumName(kept.fallback)));
        state.gameType = kept.fallback;
    }

    switch (state.gameType) {
        case GameType::NewGame: {
            int seed = FreshSeed();
            engine::Debug::LogFormat("[Start Game] New game with seed: {0}", seed);
            NewGame(seed);
            ResetCheck();
            SetupSettings();
            GuardFailedGenerations(false);
            if (GenerateMap(currentMapIndex)) SetStatistics();
            break;
        }
        case GameType::Continue:
            engine::Debug::Log("[Start Game] Continue game");
            PlayRecord(data.currentGame, true);
            break;
        case GameType::Daily: {
            int seed = DailySeed(state.dailyDateTime);
            engine::Debug::LogFormat("[Start Game] Daily game with seed: {0}", seed);
            NewGame(seed);
            SetupSettings();
            ChangeDailyMap();
            GuardFailedGenerations(true);
            GenerateMap(currentMapIndex);
            break;
        }
        case GameType::DEV:
            engine::Debug::Log("[Start Game] DEV game");
            PlayRecord(state.currentGameSettingsDEV, false);
            break;
        case GameType::NewEndless: {
            int seed = FreshSeed();
            bool saved = static_cast<bool>(data.currentEndlessGame);
            if (Live().isNextStage || (saved && data.currentEndlessGame->isNextStage)) {
                engine::Debug::LogFormat("[Start Game] Next stage of endless game with seed: {0}", seed);
                if (!saved) data.currentEndlessGame = state.currentGameSettings;
                state.currentGameSettings = data.currentEndlessGame;
                NewMap(seed);
                Live().isNextStage = false;
            } else {
                engine::Debug::LogFormat("[Start Game] New endless game with seed: {0}", seed);
                NewGame(seed);
                Live().hearts = 3;
            }
            ResetCheck();
            SetupSettings();
            GuardFailedGenerations(false);
            GenerateMap(currentMapIndex);
            break;
        }
        case GameType::Endless:
            engine::Debug::Log("[Start Game] Continue endless game");
            PlayRecord(data.currentEndlessGame, true);
            break;
        case GameType::Quiz: {
            int seed = FreshSeed();
            engine::Debug::LogFormat("[Start Game] New Quiz game with seed: {0}", seed);
            NewGame(seed);
            SetupSettings();
            break;
        }
        case GameType::None:
            break;
    }
    RaiseStartEvents();
    PlayerData::CurrentGame& live = Live();
    engine::Debug::Log("[GameInfo] Play Report\n" + GameInfoText(live, live.gameType));
}

void GameController::PlayRecord(std::shared_ptr<PlayerData::CurrentGame> record, bool replayPlacements) {
    GameStateController& state = State();
    state.currentGameSettings = std::move(record);
    state.SetDifficultySettings(Live().difficulty);
    SetupSettings();
    GuardFailedGenerations(false);
    if (GenerateMap(currentMapIndex) && replayPlacements) {
        isLoadPending_ = true;
        StartCoroutine(DelayLoad());
    }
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

// Without a bound a layout that never fills, or a continued run reloaded unchanged, would restart
// for ever: past it a start takes a fresh seed, and one more failure moves on to a layout that has
// not failed yet in this row, so that every layout is tried before the start gives up.
void GameController::GuardFailedGenerations(bool daily) {
    GameStateController& state = State();
    int failures = state.failedGenerationsInRow;
    if (failures < failedGenerationBound || puzzleData.puzzles.empty()) return;
    PlayerData::CurrentGame& live = Live();
    int seed = FreshSeed();
    (daily ? live.generationSeed : live.mapSeed) = seed;
    // Placements of the board that could not be built mean nothing on the new one.
    live.placedCells.clear();
    engine::Random::InitState(seed);
    const int layoutCount = static_cast<int>(puzzleData.puzzles.size());
    if (failures > failedGenerationBound)
        for (int step = 0; step < layoutCount && state.layoutsFailedInRow.contains(currentMapIndex); ++step)
            currentMapIndex = (currentMapIndex + 1) % layoutCount;
    engine::Debug::LogWarning(engine::Format("[Start Game] {0} board generations failed in a row: fresh seed {1} on layout {2}",
                                             failures, seed, currentMapIndex));
}

void GameController::NewGame(int seedForMap) {
    engine::Random::InitState(seedForMap);
    int layoutCount = static_cast<int>(puzzleData.puzzles.size());
    int index = engine::Random::Range(0, std::max(layoutCount - 1, 0));
    auto game = std::make_shared<PlayerData::CurrentGame>();
    game->mapSeed = seedForMap;
    game->generationSeed = FreshSeed();
    game->mapIndex = index;
    game->time = 0;
    game->dailyRepeatCount = Live().dailyRepeatCount;
    game->placedCells.clear();
    game->difficulty = CurrentDifficulty();
    game->stage(0);
    game->isNextStage = false;
    game->isGameEnded = false;
    game->score = 0;
    game->hearts = 3;
    State().currentGameSettings = game;
}

void GameController::NewMap(int seedForMap) {
    engine::Random::InitState(seedForMap);
    int layoutCount = static_cast<int>(puzzleData.puzzles.size());
    PlayerData::CurrentGame& live = Live();
    live.mapIndex = engine::Random::Range(0, std::max(layoutCount - 1, 0));
    live.mapSeed = seedForMap;
    live.generationSeed = FreshSeed();
    live.placedCells = {};
}

void GameController::ResetCheck() {
    GameStateController& state = State();
    if (!state.savedMapIndex) return;
    engine::Debug::Log("[Start Game] Reset endless game");
    Live().mapIndex = state.savedMapIndex->mapIndex;
    state.savedMapIndex.reset();
}

void GameController::SetupSettings() {
    GameStateController& state = State();
    PlayerData::CurrentGame& live = Live();
    live.gameType = state.gameType;
    currentMapIndex = live.mapIndex;
    if (const DifficultySettings* settings = state.GetCurrentDifficultySettings())
        currentDifficultySettings = *settings;
    else
        engine::Debug::LogError("[Start Game] No difficulty settings for the current difficulty");
    engine::Random::InitState(live.mapSeed);
}

void GameController::ChangeDailyMap() {
    PlayerData::CurrentGame& live = Live();
    int layoutCount = static_cast<int>(puzzleData.puzzles.size());
    // The daily list wraps round rather than reading past its last layout, so only the repeat count's
    // place in the list matters; keeping that alone, a saved count cannot overflow the sum.
    if (layoutCount > 0) {
        live.dailyRepeatCount = PositiveModulo(live.dailyRepeatCount, layoutCount);
        currentMapIndex = PositiveModulo(currentMapIndex + live.dailyRepeatCount, layoutCount);
    }
    engine::Random::InitState(live.generationSeed);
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
    const std::vector<PlayerData::PlacedCells> placements = Live().placedCells;
    for (const PlayerData::PlacedCells& p : placements) {
        auto tile = std::find_if(hiddenCells.begin(), hiddenCells.end(),
                                 [&](const auto& t) { return t->creationOrder == p.orderID; });
        Cell* spot = FindCell({p.x, p.y});
        // A placed tile, or one the player sent flying back, would leave the spot selected.
        if (tile == hiddenCells.end() || (*tile)->isPlaced || !CanMove(**tile)) {
            engine::Debug::LogWarning(engine::Format("[Load] Saved placement skipped: no tile with order {0} to place", p.orderID));
            continue;
        }
        // A spot named twice would send its first tile back to the tray.
        if (!spot || !spot->isMarkedAsHiddenSpot || spot->isHiddenFilled) {
            engine::Debug::LogWarning(
                engine::Format("[Load] Saved placement skipped: no free hidden spot at ({0}, {1})", p.x, p.y));
            continue;
        }
        ReplayPlacement(*spot, **tile);
    }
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
    GameType gameType = state.gameType;
    if (gameType == GameType::Daily || gameType == GameType::DEV || gameType == GameType::Quiz) return;
    PlayerData::CurrentGame& live = Live();
    // Before the replay the board holds none of the saved tiles yet: the record still has them all.
    if (!isLoadPending_) {
        live.placedCells.clear();
        for (const auto& tile : hiddenCells)
            if (tile->isPlaced)
                live.placedCells.push_back({tile->creationOrder, tile->placedPosition.x, tile->placedPosition.y});
    }
    if (GameTimerController* timer = gameTimerController.Get()) live.time = timer->time;
    live.mapIndex = currentMapIndex;
    live.difficulty = CurrentDifficulty();
    (IsEndless(gameType) ? Data().currentEndlessGame : Data().currentGame) = state.currentGameSettings;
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
    GameStateController& state = State();
    if (state.gameType != GameType::Quiz) {
        state.savedMapIndex = CurrentMapSettings{currentMapIndex};
        switch (state.gameType) {
            case GameType::NewEndless:
            case GameType::Endless:
                if (isByPlayer) {
                    state.gameType = GameType::NewEndless;
                    Live().isNextStage = false;
                    if (Data().currentEndlessGame) Data().currentEndlessGame->isNextStage = false;
                }
                break;
            case GameType::Daily:
                if (!isByPlayer) Live().dailyRepeatCount += 1;
                break;
            default:
                state.gameType = GameType::NewGame;
                break;
        }
    }
    SceneLoader::Instance().OpenScene(kGameScene, engine::LoadSceneMode::Single);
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
