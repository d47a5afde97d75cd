#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/CurrentGame.h"
#include "core/DifficultySettings.h"
#include "core/GenerationFailures.h"
#include "engine/DateTime.h"

// The start of a game and its restart, apart from any scene: by game type, which record is played,
// which layout and which seed give its board, whether its saved tiles are replayed and whether it
// counts as started.
class GameStart {
public:
    // What a start reads and changes of the game state (held by GameStateController and PlayerData).
    struct State {
        GameType gameType = GameType::None;
        // The live record: never null.
        std::shared_ptr<CurrentGame> live = std::make_shared<CurrentGame>();
        std::shared_ptr<CurrentGame> savedGame;
        std::shared_ptr<CurrentGame> savedEndlessRun;
        std::shared_ptr<CurrentGame> developerCopy = std::make_shared<CurrentGame>();
        std::optional<CurrentMapSettings> savedMapIndex;
        // The difficulty of a new game; a kept record brings its own.
        Difficulty difficulty = Difficulty::Normal;
        engine::DateTime dailyDateTime = engine::DateTime::MinValue();
        GenerationFailures failures;
    };
    // What the scene does with a start.
    struct Setup {
        int mapIndex = 0;
        // The global generator is seeded with it right before the board is generated.
        int32_t seed = 0;
        // False for a quiz, which builds no board.
        bool buildsBoard = false;
        bool replaysPlacements = false;
        // Counted in the statistics once its board stands.
        bool countsAsStarted = false;
        // The next stage of an endless run: a board that fails is tried again as that stage.
        bool playsNextStage = false;
    };
    using SeedSource = std::function<int()>;

    GameStart(int layoutCount, std::vector<DifficultySettings> difficulties, SeedSource freshSeed = FreshSeed);

    // The whole start of the game type in the state, logged as it goes; nothing for no game.
    std::optional<Setup> Start(State& state);
    // A board that failed to generate: a next stage stays the next stage of its run, so that the
    // reload tries it again rather than starting a new run.
    static void BoardFailed(CurrentGame& live, const Setup& setup);
    // What a restart leaves for the next start: the kept layout, and the game type and counts that
    // follow from who restarted.
    static void Restart(State& state, int currentMapIndex, bool isByPlayer);

    // The steps of a start.
    void NewGame(State& state, int seedForMap);
    void NewMap(State& state, int seedForMap);
    static void ResetCheck(State& state);
    static Setup SetupSettings(State& state);
    void ChangeDailyMap(State& state, Setup& setup) const;
    // Past too many failed generations in a row: a fresh seed, then a layout that has not failed yet.
    void GuardFailedGenerations(State& state, Setup& setup, bool daily);

    // A kept record rebuilds its board only on a layout that exists and a difficulty the tables know;
    // on anything else it would give another board, and its first save would overwrite the record.
    bool IsPlayable(const std::shared_ptr<CurrentGame>& record) const;
    // A saved game the menu may offer: playable, not ended, and with a board drawn (a map seed).
    bool CanContinue(const std::shared_ptr<CurrentGame>& saved) const;

    // The hash of a new GUID.
    static int FreshSeed();
    // The seed of a daily game, the same for every player: the low 32 bits of the day's midnight as
    // a file time.
    static int DailySeed(const engine::DateTime& dailyDateTime);

private:
    static void ClampHearts(CurrentGame& run);
    Setup PlayRecord(State& state, std::shared_ptr<CurrentGame> record, bool replaysPlacements);
    // The setup of a start that builds a board, guarded against failures in a row.
    Setup BoardOf(State& state, Setup setup, bool daily);
    // A layout index drawn from the map seed; the last layout is never drawn.
    int DrawLayout(int seedForMap) const;

    int layoutCount_;
    std::vector<DifficultySettings> difficulties_;
    SeedSource freshSeed_;
};
