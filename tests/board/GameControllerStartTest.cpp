/*
 * Starts the game scene under each tested game type and checks which events are raised, which
 * record is played, and what happens when a record or a layout cannot be used. A test prepares
 * Data and State after Boot, sets the game type, loads the scene and steps frames until a board
 * stands. Since a failed board restarts the scene with another layout, the final state may belong
 * to a later start than the one under test. Recorders subscribed to the event bus before the load
 * therefore keep what the first start did.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "SavedRecord.h"
#include "engine/Scene.h"
#include "scenes/GameScenes.h"
#include "support/GameSceneTest.h"

namespace {

// Each game-start event as it arrives, in one list.
using Journal = std::vector<std::string>;
// The recorders hold the journal by reference and append to it, so entries from different
// interfaces end up in the one order in which they arrived. The journal has to be declared before
// them and outlive them.
struct PauseRecorder : IPauseHandler {
    Journal& journal;
    explicit PauseRecorder(Journal& j) : journal(j) {}
    void InitTime(int t) override { journal.push_back("InitTime " + std::to_string(t)); }
    void SetPause(bool p) override { journal.push_back(p ? "Pause" : "Unpause"); }
};
struct FontRecorder : IFontHandler {
    Journal& journal;
    explicit FontRecorder(Journal& j) : journal(j) {}
    void OnInit() override { journal.push_back("FontInit"); }
    void OnUpdateDivision() override { journal.push_back("Division"); }
    void OnUpdateLarge() override { journal.push_back("Large"); }
};
struct DevRecorder : IDEVGameInfoHandler {
    Journal& journal;
    explicit DevRecorder(Journal& j) : journal(j) {}
    void OnInit(PlayerData::CurrentGame&, GameType type) override { journal.push_back("GameInfo " + std::string(EnumName(type))); }
};
// What each start played, as the start hands it to the developer copy: a board that fails
// restarts the scene, and the start that follows plays a record of its own.
struct PlayedRecords : IDEVGameInfoHandler {
    // The numbers are copied at the event because the live record goes on changing during play.
    // The pointer serves only to tell which record was played and should not be followed later.
    struct Played {
        const PlayerData::CurrentGame* record;
        int mapIndex, mapSeed, time;
    };
    std::vector<Played> starts;
    // The object listens for as long as it lives, so where a test declares it decides which starts
    // it sees.
    PlayedRecords() { EventBusSystem::EventBus::Subscribe(this); }
    ~PlayedRecords() { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnInit(PlayerData::CurrentGame& live, GameType) override { starts.push_back({&live, live.mapIndex, live.mapSeed, live.time}); }
};
// Only the start event is written down. The other events may come at any point of play and would
// upset the order that is compared.
struct EndlessRecorder : IEndlessModeHander {
    Journal& journal;
    explicit EndlessRecorder(Journal& j) : journal(j) {}
    void OnInit() override { journal.push_back("Endless"); }
    void OnLoseHeart() override {}
    void OnShowSendConfirmationPanel() override {}
    void OnRefreshHearts() override {}
    void OnToggleButton(bool) override {}
};
struct QuizRecorder : IQuizModeHandler {
    Journal& journal;
    explicit QuizRecorder(Journal& j) : journal(j) {}
    void OnInit() override { journal.push_back("Quiz"); }
    void OnSetAnswer(int) override {}
};

class GameControllerStartTest : public GameSceneTest {
protected:
    // The type has to be in place before the load, since the starting scene reads it to choose
    // what to play.
    void StartScene(GameType gameType) {
        State().gameType = gameType;
        engine::SceneManager::LoadScene("Game");
        automation.Frames(2);
    }
    // During a restart there may be no controller or no generator yet, so each is tested before it
    // is followed. A generator without a failure is not enough either: the board counts only once
    // it has hidden tiles.
    bool BoardBuilt() {
        GameController* game = Game();
        return game && game->Generator() && game->Generator()->GetFailure() == BoardGenerator::Failure::None &&
               !game->hiddenCells.empty();
    }
    // Now and then a board with fresh numbers fails, and the scene restarts until one stands.
    void WaitForBoard() {
        // The limit turns a start that never settles into a failed test instead of a hang.
        for (int frame = 0; frame < 300 && !BoardBuilt(); ++frame) automation.Frames(1);
        // A fatal assertion in a helper leaves only the helper; the calling test runs on after it.
        ASSERT_TRUE(BoardBuilt());
    }
    // The daily list's first layout of the day: the layout played, moved back by the repeat count,
    // once the board stands (a failed board restarts the scene on the next layout).
    int DailyLayoutOfTheDay() {
        for (int i = 0; i < 20 && !BoardBuilt(); ++i) automation.Frames(1);
        // ASSERT returns without a value and so cannot be used in a function that returns int.
        EXPECT_TRUE(BoardBuilt());
        const int layouts = static_cast<int>(Game()->puzzleData.puzzles.size());
        // Reduced before the subtraction, so that even the largest int as a count leaves a small
        // number to take away.
        const int repeats = State().currentGameSettings->dailyRepeatCount % layouts;
        // In C++ the remainder keeps the sign of the left side, hence the added list length. With
        // 5 layouts, index 1 and 7 repeats, 7 % 5 is 2, 1 - 2 is -1, and (-1 + 5) % 5 gives layout
        // 4.
        return ((Game()->currentMapIndex - repeats) % layouts + layouts) % layouts;
    }
    // Start lines can end in a seed that differs from run to run, so only their beginning can be
    // compared.
    bool LoggedStartingWith(const std::string& prefix) const {
        for (auto& line : logs)
            if (line.message.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

// The type asked for and the type played differ when the start has to turn one kind of game into
// another. A row with no board expected is checked for its log and events alone.
struct StartCase {
    GameType gameType;
    const char* log;
    bool board;
    GameType playedAs;
    std::function<void(PlayerData&, GameStateController&)> prepare;
};

class GameTypeStartTest : public GameControllerStartTest, public testing::WithParamInterface<StartCase> {};

TEST_P(GameTypeStartTest, EveryGameTypeStartsAndRaisesTheStartEventsInOrder) {
    const StartCase& c = GetParam();
    Boot();
    // Rows with nothing to set up leave this empty, and calling an empty std::function throws. It
    // runs after Boot because it needs Data and State.
    if (c.prepare) c.prepare(Data(), State());
    Journal journal;
    PauseRecorder pause(journal);
    FontRecorder font(journal);
    DevRecorder dev(journal);
    EndlessRecorder endless(journal);
    QuizRecorder quiz(journal);
    // The list type is spelled out because the five pointers have different types, from which no
    // common one could be deduced.
    for (EventBusSystem::IGlobalSubscriber* s : std::initializer_list<EventBusSystem::IGlobalSubscriber*>{&pause, &font, &dev, &endless, &quiz})
        EventBusSystem::EventBus::Subscribe(s);
    // Subscribed before the load, or the first start would be missed.
    PlayedRecords played;
    StartScene(c.gameType);
    if (c.board) WaitForBoard();
    EXPECT_TRUE(LoggedStartingWith(c.log)) << c.log;
    EXPECT_EQ(BoardBuilt(), c.board);
    EXPECT_EQ(State().gameType, c.playedAs);
    // The events of the first start, which end with the quiz's; a failed board's restart adds more.
    ASSERT_FALSE(played.starts.empty());
    Journal first(journal.begin(), std::find(journal.begin(), journal.end(), "Quiz"));
    first.push_back("Quiz");
    // The time is the one copied at the first start, so a continued record is expected to open the
    // clock on its own saved seconds. GameInfo must carry the type played, not the one asked for.
    Journal expected{"InitTime " + std::to_string(played.starts.front().time), "Unpause", "FontInit", "Division", "Large",
                     "GameInfo " + std::string(EnumName(c.playedAs)), "Endless", "Quiz"};
    EXPECT_EQ(first, expected);
    EXPECT_TRUE(LoggedStartingWith("[GameInfo] Play Report\nMap: "));
}

// An empty record slot gives a new endless run, while a stored endless record is either continued
// or moved on to its next stage. Quiz and None raise the same events as the others but build no
// board.
INSTANTIATE_TEST_SUITE_P(
    Table, GameTypeStartTest,
    testing::Values(
        StartCase{GameType::NewGame, "[Start Game] New game with seed: ", true, GameType::NewGame, {}},
        StartCase{GameType::Continue, "[Start Game] Continue game", true, GameType::Continue,
                  [](PlayerData& d, GameStateController&) { d.currentGame = SavedRecord(3, Difficulty::Hard); }},
        StartCase{GameType::Daily, "[Start Game] Daily game with seed: ", true, GameType::Daily,
                  [](PlayerData&, GameStateController& s) { s.dailyDateTime = engine::DateTime(2024, 3, 15); }},
        StartCase{GameType::DEV, "[Start Game] DEV game", true, GameType::DEV,
                  [](PlayerData&, GameStateController& s) { s.currentGameSettingsDEV = SavedRecord(5, Difficulty::Insane); }},
        StartCase{GameType::NewEndless, "[Start Game] New endless game with seed: ", true, GameType::NewEndless, {}},
        StartCase{GameType::NewEndless, "[Start Game] Next stage of endless game with seed: ", true, GameType::NewEndless,
                  [](PlayerData& d, GameStateController&) {
                      d.currentEndlessGame = SavedRecord(2, Difficulty::Normal);
                      // The flag marks the stored stage as finished. NewEndless then goes on with
                      // this run instead of starting another, which the log line tells apart.
                      d.currentEndlessGame->isNextStage = true;
                  }},
        StartCase{GameType::Endless, "[Start Game] Continue endless game", true, GameType::Endless,
                  [](PlayerData& d, GameStateController&) { d.currentEndlessGame = SavedRecord(2, Difficulty::Normal); }},
        StartCase{GameType::Endless, "[Start Game] Next stage of endless game with seed: ", true, GameType::NewEndless,
                  [](PlayerData& d, GameStateController&) {
                      d.currentEndlessGame = SavedRecord(2, Difficulty::Normal);
                      // With the flag set there is no stage left to continue, so Endless is played
                      // as NewEndless.
                      d.currentEndlessGame->isNextStage = true;
                  }},
        StartCase{GameType::Quiz, "[Start Game] New Quiz game with seed: ", false, GameType::Quiz, {}},
        StartCase{GameType::None, "[GameInfo] Play Report", false, GameType::None, {}}));

// The preparation hands back the record so that the test can still look at it once the start has
// gone on to play another.
struct KeptRecordCase {
    const char* name;
    GameType gameType;
    GameType playedAs;
    // Puts the record in place and returns it.
    std::function<std::shared_ptr<PlayerData::CurrentGame>(PlayerData&, GameStateController&)> prepare;
};

void PrintTo(const KeptRecordCase& c, std::ostream* os) { *os << c.name; }

class UnplayableRecordTest : public GameControllerStartTest, public testing::WithParamInterface<KeptRecordCase> {};

// Instead of waiting for ever under the generation overlay, the start plays a new game of its kind.
TEST_P(UnplayableRecordTest, AKeptRecordOnAMissingLayoutStartsANewGameAndStaysAsItWas) {
    const KeptRecordCase& c = GetParam();
    Boot();
    // This shared pointer keeps the record alive even if the start puts a different one in its
    // place.
    std::shared_ptr<PlayerData::CurrentGame> kept = c.prepare(Data(), State());
    int layout = kept->mapIndex;
    StartScene(c.gameType);
    WaitForBoard();
    EXPECT_EQ(State().gameType, c.playedAs);
    // The overlay must be gone, since a start stuck on the missing layout would leave it up.
    EXPECT_FALSE(Game()->generationPanel->activeSelf());
    // Compares pointers: the new game has to play on a record of its own for the kept one to stay
    // as it was.
    EXPECT_NE(State().currentGameSettings, kept);
    EXPECT_EQ(kept->mapIndex, layout);
}

// The indexes 99 and -1 lie beyond the two ends of the layout list. The developer replay falls
// back to a plain new game, the endless run to a new endless run.
INSTANTIATE_TEST_SUITE_P(
    Records, UnplayableRecordTest,
    testing::Values(KeptRecordCase{"DeveloperReplay", GameType::DEV, GameType::NewGame,
                                   [](PlayerData&, GameStateController& s) {
                                       // The assignment stores the record and yields the same
                                       // pointer, so the test holds the stored object and not a
                                       // copy.
                                       return s.currentGameSettingsDEV = SavedRecord(99, Difficulty::Hard);
                                   }},
                    KeptRecordCase{"EndlessRun", GameType::Endless, GameType::NewEndless,
                                   [](PlayerData& d, GameStateController&) {
                                       return d.currentEndlessGame = SavedRecord(-1, Difficulty::Hard);
                                   }}),
    [](const testing::TestParamInfo<KeptRecordCase>& info) { return std::string(info.param.name); });

TEST_F(GameControllerStartTest, AContinuedEndlessStageKeepsItsRecordAndANextStageGetsANewBoardOnTheSameRecord) {
    Boot();
    Data().currentEndlessGame = SavedRecord(2, Difficulty::Normal);
    // A second pointer to the same record, so the checks below see what the start wrote into it.
    auto record = Data().currentEndlessGame;
    record->isNextStage = true;
    PlayedRecords played;
    StartScene(GameType::NewEndless);
    // Should the stage's new board fail, the restart begins a new run: the stage is the first start.
    ASSERT_FALSE(played.starts.empty());
    // Equal addresses show that the stage is played on the run's own record and not on a copy.
    EXPECT_EQ(played.starts.front().record, record.get());
    // The start has to use up the flag, or the next load would skip ahead another stage.
    EXPECT_FALSE(record->isNextStage);
    EXPECT_EQ(record->stage(), 3);
    EXPECT_EQ(record->score, 90);
    EXPECT_EQ(record->hearts, 2);
    // Stage, score and hearts carry over, but a new board needs a new seed.
    EXPECT_NE(record->mapSeed, 4242);
}

TEST_F(GameControllerStartTest, ADailyGameKeepsItsLayoutForTheDayWrapsItsListAndIsNeverSaved) {
    Boot();
    State().dailyDateTime = engine::DateTime(2024, 3, 15);
    StartScene(GameType::Daily);
    // The numbers are new at every start, so now and then a board fails and the next layout follows:
    // the layout is the day's first one moved on by the repeat count the start ended with.
    const int day = DailyLayoutOfTheDay();
    EXPECT_TRUE(Logged(engine::Format("[Start Game] Daily game with seed: {0}", GameStart::DailySeed(State().dailyDateTime))));
    StartScene(GameType::Daily);
    // The two starts may have ended on different layouts after failed boards. Moved back by their
    // repeat counts, both must come to the same first one.
    EXPECT_EQ(DailyLayoutOfTheDay(), day);
    // A pause is a moment at which a game in progress is saved; after a daily game the slot must
    // still be empty.
    engine::Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(Data().currentGame, nullptr);
    // A repeat count past the end of the list comes round to its start.
    State().currentGameSettings->dailyRepeatCount = 15 * 4 + 1;
    StartScene(GameType::Daily);
    EXPECT_EQ(DailyLayoutOfTheDay(), day);
    EXPECT_TRUE(BoardBuilt());
}

TEST_F(GameControllerStartTest, TheLargestRepeatCountStillNamesALayoutAndItsRestartTheNext) {
    Boot();
    State().dailyDateTime = engine::DateTime(2024, 3, 15);
    StartScene(GameType::Daily);
    const int day = DailyLayoutOfTheDay();
    // Adding one to this count would overflow, and the restart further down has to move on from it
    // all the same.
    const int largest = std::numeric_limits<int>::max();
    State().currentGameSettings->dailyRepeatCount = largest;
    StartScene(GameType::Daily);
    EXPECT_EQ(DailyLayoutOfTheDay(), day);
    const int played = Game()->currentMapIndex;
    // A generation that failed moves on to the next layout of the list.
    Game()->RestartMap(false);
    automation.Frames(2);
    // Layout and repeat count moved on together, so going back by the count still leads to the
    // same first layout.
    EXPECT_EQ(DailyLayoutOfTheDay(), day);
    EXPECT_NE(Game()->currentMapIndex, played);
}

TEST_F(GameControllerStartTest, ARestartByThePlayerKeepsTheLayoutWithNewNumbersAndCountsAgain) {
    Boot();
    StartFromMenu("Easy");
    WaitForBoard();
    int layout = Game()->currentMapIndex;
    // Read before the restart, which gives the game another seed.
    int seed = State().currentGameSettings->mapSeed;
    int started = Data().allStatistics[Difficulty::Easy].gamesStarted;
    Tap("Game/Canvas/SafeArea/TopBar/Restart");
    // The prompt alone must stop the clock, before the player has answered.
    EXPECT_TRUE(Game()->gameTimerController->isPaused);
    // Created only after the first game is up, so its first entry is the restart's start.
    PlayedRecords played;
    Tap("Game/Overlay/RestartPrompt/Card/Yes");
    WaitForBoard();
    // What the restart's start played; a board of its that failed would have moved on from there.
    ASSERT_FALSE(played.starts.empty());
    EXPECT_EQ(played.starts.front().mapIndex, layout);
    EXPECT_NE(played.starts.front().mapSeed, seed);
    // The player's own restart counts as a new game, unlike a restart after a failed board.
    EXPECT_EQ(Data().allStatistics[Difficulty::Easy].gamesStarted, started + 1);

    // Read again, because a failed board may have moved the game off the layout that the restart
    // began with.
    layout = Game()->currentMapIndex;
    Tap("Game/Canvas/SafeArea/TopBar/Pause");
    // Cleared so that the first entry is now the start made by the next-layout button.
    played.starts.clear();
    Tap("Game/Overlay/Paused/Card/NextLayout");
    WaitForBoard();
    ASSERT_FALSE(played.starts.empty());
    const int last = static_cast<int>(Game()->puzzleData.puzzles.size()) - 1;
    // Unlike the daily list, this button does not wrap: with a last index of 4, layout 3 leads to
    // 4, and 4 stays at 4.
    EXPECT_EQ(played.starts.front().mapIndex, std::min(layout + 1, last));
}

// Two layouts: a small sound one, then one whose row and column cross on an operator of the row,
// so that no fill can ever validate.
PuzzleData SoundThenBroken() {
    PuzzleData data = PuzzleData::Load(Assets::Folder());
    PuzzleSettings broken{99, 3, {}};
    // The column begins at the row's second cell, where the row needs an operator and the column
    // its first number.
    for (const char* row : {"#####", ".#...", ".#...", ".#...", ".#..."})
        for (const char* c = row; *c; ++c) broken.cells.push_back(*c == '#');
    // The order matters: the tests ask for index 1 to meet the broken layout and expect to end on
    // index 0.
    return PuzzleData{{data.puzzles[0], broken}};
}

// Layouts of which none ever fills.
PuzzleData AllBroken() {
    // Several copies rather than one, so that giving up takes a run of failures over the whole
    // list.
    PuzzleData data = SoundThenBroken();
    return PuzzleData{{data.puzzles[1], data.puzzles[1], data.puzzles[1]}};
}

struct FailingCase {
    GameType gameType;
    std::function<void(PlayerData&, GameStateController&)> prepare;
};

class FailingLayoutTest : public GameControllerStartTest, public testing::WithParamInterface<FailingCase> {};

TEST_P(FailingLayoutTest, EveryGameTypeEndsOnAValidBoard) {
    // Registering under the same name replaces the builder, and a restart loads the scene through
    // it too. Each start thus meets the same two layouts instead of the game's own list.
    engine::SceneManager::RegisterScene("Game", [](engine::Scene& scene) {
        scenes::BuildGameScene(scene);
        scene.FindRoot("Canvas")->FindChild("GameController")->GetComponent<GameController>()->puzzleData = SoundThenBroken();
    });
    Boot();
    // Called without a test for empty, so a new row has to bring a preparation.
    GetParam().prepare(Data(), State());
    StartScene(GetParam().gameType);
    for (int frame = 0; frame < 300 && !BoardBuilt(); ++frame) automation.Frames(1);
    ASSERT_TRUE(BoardBuilt());
    // Only layout 0 can be filled, so ending there shows that the start moved off the broken one.
    EXPECT_EQ(Game()->currentMapIndex, 0);
    // A board that stands has to end the run of failures, or later ones would add to it and the
    // start would give up too soon.
    EXPECT_EQ(State().generationFailures.inRow, 0);
    EXPECT_TRUE(Game()->CheckEquations());
    // Only the game that was built counts as started.
    EXPECT_LE(Data().allStatistics[Difficulty::Normal].gamesStarted, 1);
}

// The rows steer the start to the broken layout at index 1 through whatever that type reads its
// layout from: the saved map index or a stored record.
INSTANTIATE_TEST_SUITE_P(
    EveryType, FailingLayoutTest,
    testing::Values(
        FailingCase{GameType::NewGame, [](PlayerData&, GameStateController& s) { s.savedMapIndex = CurrentMapSettings{1}; }},
        FailingCase{GameType::Continue, [](PlayerData& d, GameStateController&) { d.currentGame = SavedRecord(1, Difficulty::Normal); }},
        FailingCase{GameType::Daily,
                    [](PlayerData&, GameStateController& s) {
                        s.dailyDateTime = engine::DateTime(2024, 3, 15);
                        // A daily start works out its layout from the date and this count, so the
                        // row sets these two in place of an index.
                        s.currentGameSettings->dailyRepeatCount = 1;
                    }},
        FailingCase{GameType::DEV, [](PlayerData&, GameStateController& s) { s.currentGameSettingsDEV = SavedRecord(1, Difficulty::Normal); }},
        FailingCase{GameType::NewEndless, [](PlayerData&, GameStateController& s) { s.savedMapIndex = CurrentMapSettings{1}; }},
        FailingCase{GameType::Endless,
                    [](PlayerData& d, GameStateController&) { d.currentEndlessGame = SavedRecord(1, Difficulty::Normal); }}));

TEST_F(GameControllerStartTest, WhenEveryLayoutFailsInARowTheStartGivesUpOnScreenAndLeavesForTheMenu) {
    engine::SceneManager::RegisterScene("Game", [](engine::Scene& scene) {
        scenes::BuildGameScene(scene);
        scene.FindRoot("Canvas")->FindChild("GameController")->GetComponent<GameController>()->puzzleData = AllBroken();
    });
    Boot();
    StartScene(GameType::NewGame);
    // The panel is looked up on each call, because a restart builds the scene anew and an object
    // found earlier would belong to the old one.
    auto failedShown = [this] {
        engine::GameObject* failed = automation.Find("Game/Canvas/Generation/Failed");
        return failed && failed->activeInHierarchy();
    };
    for (int frame = 0; frame < 300 && !failedShown(); ++frame) automation.Frames(1);
    ASSERT_TRUE(failedShown()) << "the start still regenerates";
    EXPECT_TRUE(LoggedStartingWith("[Start Game] No layout could be filled in "));
    // Giving up clears the count, so that the next game gets its full number of tries.
    EXPECT_EQ(State().generationFailures.inRow, 0);
    // Marks the end of the log so far. A start line after this point would mean that the scene
    // still restarts behind the message.
    size_t starts = logs.size();
    automation.Frames(60);
    for (size_t i = starts; i < logs.size(); ++i) EXPECT_NE(logs[i].message.rfind("[Start Game]", 0), 0u) << logs[i].message;
    Tap("Game/Canvas/Generation/Failed/Card/Menu");
    automation.Frames(2);
    EXPECT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    // The menu must replace the game scene, not merely open on top of it.
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Game"), nullptr);
}

TEST_F(GameControllerStartTest, ANewGameWhoseGenerationFailsIsNotCounted) {
    engine::SceneManager::RegisterScene("Game", [](engine::Scene& scene) {
        scenes::BuildGameScene(scene);
        scene.FindRoot("Canvas")->FindChild("GameController")->GetComponent<GameController>()->puzzleData = SoundThenBroken();
    });
    Boot();
    State().savedMapIndex = CurrentMapSettings{1};
    StartScene(GameType::NewGame);
    // The two frames of StartScene are enough for the broken layout to fail once, and the restart
    // has not produced a board yet.
    EXPECT_EQ(State().generationFailures.inRow, 1);
    // The game is counted when its board stands, not when the start begins; counted earlier, each
    // failed try would add one.
    EXPECT_EQ(Data().allStatistics[Difficulty::Normal].gamesStarted, 0);
    for (int frame = 0; frame < 300 && !BoardBuilt(); ++frame) automation.Frames(1);
    // Two starts were needed, yet the statistics show a single game.
    EXPECT_EQ(Data().allStatistics[Difficulty::Normal].gamesStarted, 1);
}

}  // namespace
