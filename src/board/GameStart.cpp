#include "board/GameStart.h"

#include <algorithm>

#include "core/GameTypeRules.h"
#include "engine/Format.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
int PositiveModulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }
}  // namespace

GameStart::GameStart(int layoutCount, std::vector<DifficultySettings> difficulties, SeedSource freshSeed)
    : layoutCount_(layoutCount), difficulties_(std::move(difficulties)), freshSeed_(std::move(freshSeed)) {}

int GameStart::FreshSeed() { return engine::Guid::NewGuid().GetHashCode(); }

int GameStart::DailySeed(const engine::DateTime& dailyDateTime) {
    auto fileTime = static_cast<uint64_t>(dailyDateTime.Date().FileTimeTicks());
    return static_cast<int32_t>(static_cast<uint32_t>(fileTime & 0xFFFFFFFFu));
}

bool GameStart::IsPlayable(const std::shared_ptr<CurrentGame>& record) const {
    return record && record->mapIndex >= 0 && record->mapIndex < layoutCount_ &&
           std::any_of(difficulties_.begin(), difficulties_.end(),
                       [&](const DifficultySettings& s) { return s.difficulty == record->difficulty; });
}

bool GameStart::CanContinue(const std::shared_ptr<CurrentGame>& saved) const {
    return IsPlayable(saved) && !saved->isGameEnded && saved->mapSeed != 0;
}

std::optional<GameStart::Setup> GameStart::Start(State& state) {
    if (state.gameType == GameType::Endless && state.savedEndlessRun && state.savedEndlessRun->isNextStage)
        state.gameType = GameType::NewEndless;
    // A record that cannot be played is left as it is, and a new game of the same kind starts.
    struct KeptRecord {
        GameType gameType;
        const std::shared_ptr<CurrentGame>& record;
        GameType fallback;
        const char* what;
    };
    for (const KeptRecord& kept : {KeptRecord{GameType::Continue, state.savedGame, GameType::NewGame, "saved game"},
                                   KeptRecord{GameType::Endless, state.savedEndlessRun, GameType::NewEndless, "saved endless run"},
                                   KeptRecord{GameType::DEV, state.developerCopy, GameType::NewGame, "developer record"}}) {
        if (state.gameType != kept.gameType || IsPlayable(kept.record)) continue;
        engine::Debug::LogWarning(engine::Format("[Start Game] No {0} on an existing layout and difficulty; a new {1} starts",
                                                 kept.what, EnumName(kept.fallback)));
        state.gameType = kept.fallback;
    }
    // The menu's new-run start makes an empty run record, and a save before the first stage clear
    // writes it: it has no board to continue, and would play with no hearts.
    if (state.gameType == GameType::Endless && state.savedEndlessRun->mapSeed == 0) {
        engine::Debug::LogWarning("[Start Game] The saved endless run was never played; a new endless game starts");
        state.gameType = GameType::NewEndless;
    }

    switch (state.gameType) {
        case GameType::NewGame: {
            int seed = freshSeed_();
            engine::Debug::LogFormat("[Start Game] New game with seed: {0}", seed);
            NewGame(state, seed);
            ResetCheck(state);
            Setup setup = BoardOf(state, SetupSettings(state), false);
            setup.countsAsStarted = GameTypeRules::IsCountedInStatistics(state.gameType);
            return setup;
        }
        case GameType::Continue:
            engine::Debug::Log("[Start Game] Continue game");
            return PlayRecord(state, state.savedGame, true);
        case GameType::Daily: {
            int seed = DailySeed(state.dailyDateTime);
            engine::Debug::LogFormat("[Start Game] Daily game with seed: {0}", seed);
            NewGame(state, seed);
            Setup setup = SetupSettings(state);
            ChangeDailyMap(state, setup);
            return BoardOf(state, setup, true);
        }
        case GameType::DEV:
            engine::Debug::Log("[Start Game] DEV game");
            return PlayRecord(state, state.developerCopy, false);
        case GameType::NewEndless: {
            int seed = freshSeed_();
            bool saved = static_cast<bool>(state.savedEndlessRun);
            bool nextStage = false;
            if (state.live->isNextStage || (saved && state.savedEndlessRun->isNextStage)) {
                engine::Debug::LogFormat("[Start Game] Next stage of endless game with seed: {0}", seed);
                if (!saved) state.savedEndlessRun = state.live;
                state.live = state.savedEndlessRun;
                NewMap(state, seed);
                state.live->isNextStage = false;
                nextStage = true;
            } else {
                engine::Debug::LogFormat("[Start Game] New endless game with seed: {0}", seed);
                NewGame(state, seed);
                state.live->hearts = CurrentGame::maxHearts;
            }
            ResetCheck(state);
            ClampHearts(*state.live);
            Setup setup = BoardOf(state, SetupSettings(state), false);
            setup.playsNextStage = nextStage;
            return setup;
        }
        case GameType::Endless: {
            engine::Debug::Log("[Start Game] Continue endless game");
            Setup setup = PlayRecord(state, state.savedEndlessRun, true);
            ClampHearts(*state.live);
            return setup;
        }
        case GameType::Quiz: {
            int seed = freshSeed_();
            engine::Debug::LogFormat("[Start Game] New Quiz game with seed: {0}", seed);
            NewGame(state, seed);
            return SetupSettings(state);
        }
        case GameType::None:
            break;
    }
    return std::nullopt;
}

// The hearts row has three hearts and the loss plays the one at the run's count.
void GameStart::ClampHearts(CurrentGame& run) { run.hearts = std::clamp(run.hearts, 0, CurrentGame::maxHearts); }

void GameStart::BoardFailed(CurrentGame& live, const Setup& setup) {
    if (setup.playsNextStage) live.isNextStage = true;
}

GameStart::Setup GameStart::PlayRecord(State& state, std::shared_ptr<CurrentGame> record, bool replaysPlacements) {
    state.live = std::move(record);
    state.difficulty = state.live->difficulty;
    Setup setup = BoardOf(state, SetupSettings(state), false);
    setup.replaysPlacements = replaysPlacements;
    return setup;
}

GameStart::Setup GameStart::BoardOf(State& state, Setup setup, bool daily) {
    GuardFailedGenerations(state, setup, daily);
    setup.buildsBoard = true;
    return setup;
}

int GameStart::DrawLayout(int seedForMap) const {
    engine::RandomGenerator draw(seedForMap);
    return draw.Range(0, std::max(layoutCount_ - 1, 0));
}

void GameStart::NewGame(State& state, int seedForMap) {
    auto game = std::make_shared<CurrentGame>();
    game->mapSeed = seedForMap;
    game->generationSeed = freshSeed_();
    game->mapIndex = DrawLayout(seedForMap);
    game->time = 0;
    game->dailyRepeatCount = state.live->dailyRepeatCount;
    game->placedCells.clear();
    game->difficulty = state.difficulty;
    game->stage(0);
    game->isNextStage = false;
    game->isGameEnded = false;
    game->score = 0;
    game->hearts = CurrentGame::maxHearts;
    state.live = game;
}

void GameStart::NewMap(State& state, int seedForMap) {
    CurrentGame& live = *state.live;
    live.mapIndex = DrawLayout(seedForMap);
    live.mapSeed = seedForMap;
    live.generationSeed = freshSeed_();
    live.placedCells = {};
}

void GameStart::ResetCheck(State& state) {
    if (!state.savedMapIndex) return;
    engine::Debug::Log("[Start Game] Reset endless game");
    state.live->mapIndex = state.savedMapIndex->mapIndex;
    state.savedMapIndex.reset();
}

GameStart::Setup GameStart::SetupSettings(State& state) {
    CurrentGame& live = *state.live;
    live.gameType = state.gameType;
    Setup setup;
    setup.mapIndex = live.mapIndex;
    setup.seed = live.mapSeed;
    return setup;
}

void GameStart::ChangeDailyMap(State& state, Setup& setup) const {
    CurrentGame& live = *state.live;
    // The daily list wraps round rather than reading past its last layout, so only the repeat count's
    // place in the list matters; keeping that alone, a saved count cannot overflow the sum.
    if (layoutCount_ > 0) {
        live.dailyRepeatCount = PositiveModulo(live.dailyRepeatCount, layoutCount_);
        setup.mapIndex = PositiveModulo(setup.mapIndex + live.dailyRepeatCount, layoutCount_);
    }
    setup.seed = live.generationSeed;
}

// Without a bound a layout that never fills, or a continued run reloaded unchanged, would restart
// for ever: past it a start takes a fresh seed, and one more failure moves on to a layout that has
// not failed yet in this row, so that every layout is tried before the start gives up.
void GameStart::GuardFailedGenerations(State& state, Setup& setup, bool daily) {
    const int failures = state.failures.inRow;
    if (failures < GenerationFailures::bound || layoutCount_ <= 0) return;
    CurrentGame& live = *state.live;
    int seed = freshSeed_();
    (daily ? live.generationSeed : live.mapSeed) = seed;
    // Placements of the board that could not be built mean nothing on the new one.
    live.placedCells.clear();
    setup.seed = seed;
    if (failures > GenerationFailures::bound)
        for (int step = 0; step < layoutCount_ && state.failures.layouts.contains(setup.mapIndex); ++step)
            setup.mapIndex = (setup.mapIndex + 1) % layoutCount_;
    engine::Debug::LogWarning(engine::Format("[Start Game] {0} board generations failed in a row: fresh seed {1} on layout {2}",
                                             failures, seed, setup.mapIndex));
}

void GameStart::Restart(State& state, int currentMapIndex, bool isByPlayer) {
    if (state.gameType == GameType::Quiz) return;
    state.savedMapIndex = CurrentMapSettings{currentMapIndex};
    if (GameTypeRules::IsEndless(state.gameType)) {
        // A new run on the same layout follows.
        if (!isByPlayer) return;
        state.gameType = GameType::NewEndless;
        state.live->isNextStage = false;
        if (state.savedEndlessRun) state.savedEndlessRun->isNextStage = false;
    } else if (state.gameType == GameType::Daily) {
        // The player replays the day's layout with new numbers; a failed board moves on to the next.
        if (!isByPlayer) state.live->dailyRepeatCount += 1;
    } else {
        state.gameType = GameType::NewGame;
    }
}
