/*
 * Tests the rules that turn a requested game type and the kept records into the game to play,
 * without loading a scene. A test fills a GameStart::State, passes it to Start, and checks both
 * the returned Setup and the changes made to the state, since Start rewrites the type, the live
 * record and the kept layout in place. Restart and BoardFailed prepare that same state for the
 * next Start, so several tests chain them. Seeds come from a counter, which makes the order of
 * draws visible in the expected numbers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "SavedRecord.h"
#include "board/GameStart.h"
#include "support/LogCapture.h"
#include "support/MutedLog.h"

namespace {

// Tests about a difficulty that is not available pass a shorter list to Rules instead.
const std::vector<DifficultySettings> kEveryDifficulty{
    {Difficulty::Easy, 30, 0}, {Difficulty::Normal, 40, 0}, {Difficulty::Hard, 50, 0}, {Difficulty::Insane, 60, 0}};

// Ten layouts and fresh seeds 101, 102, ... in the order a start asks for them. From map seed 101
// the layout drawn is 3; from the daily seed of 2024-03-15 it is 8.
GameStart Rules(std::vector<DifficultySettings> difficulties = kEveryDifficulty) {
    // The counter lives in the lambda and is raised before it is returned, so the first seed is
    // 101. Each call of Rules starts again at 101; a test that needs different seeds from two
    // starts has to keep one GameStart for both.
    return GameStart(10, std::move(difficulties), [next = 100]() mutable { return ++next; });
}

// The state already has a live record, so tests can set its fields at once. The saved game, the
// endless run and the developer copy are left for the test to fill in.
GameStart::State Requested(GameType gameType) {
    GameStart::State state;
    state.gameType = gameType;
    state.difficulty = Difficulty::Hard;
    state.dailyDateTime = engine::DateTime(2024, 3, 15);
    return state;
}

// The order matters: the value is used as an index into the array of expected records in the test
// below.
enum class Played { NewRecord, SavedGame, SavedEndlessRun, DeveloperCopy };

struct StartCase {
    const char* name;
    GameType requested;
    std::function<void(GameStart::State&)> prepare;
    GameType playedAs;
    Played record;
    int mapIndex;
    // The seed the board is built from. For a daily game that is the generation seed, for the
    // others the map seed.
    int seed;
    // Whether the saved placements are put back on the board, and whether the start adds to the
    // games started.
    bool replays, counts;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartByTypeTest : public testing::TestWithParam<StartCase> {};

// Which record each start plays, on which layout, from which seed, and what it owes afterwards.
TEST_P(StartByTypeTest, PlaysItsRecordOnItsLayoutFromItsSeed) {
    const StartCase& c = GetParam();
    MutedLog muted;
    GameStart::State state = Requested(c.requested);
    if (c.prepare) c.prepare(state);
    // Copies the pointers and not the records, so the test can still tell after Start which of the
    // old records is being played.
    GameStart::State before = state;
    std::optional<GameStart::Setup> setup = Rules().Start(state);
    ASSERT_TRUE(setup);
    EXPECT_EQ(state.gameType, c.playedAs);
    EXPECT_EQ(state.live->gameType, c.playedAs);
    // Follows the order of Played. Slot 0 is null and never read, because NewRecord takes the
    // branch above.
    const std::shared_ptr<CurrentGame> expected[] = {nullptr, before.savedGame, before.savedEndlessRun, before.developerCopy};
    if (c.record == Played::NewRecord) {
        // Most of these are null in many cases, so the comparison also proves that a live record
        // exists. A record shared with a kept one would let the new game overwrite it.
        for (const auto& kept : {before.live, before.savedGame, before.savedEndlessRun, before.developerCopy})
            EXPECT_NE(state.live, kept);
        EXPECT_EQ(state.live->time, 0);
        EXPECT_TRUE(state.live->placedCells.empty());
        EXPECT_EQ(state.live->difficulty, Difficulty::Hard);
    } else {
        EXPECT_EQ(state.live, expected[static_cast<int>(c.record)]);
    }
    EXPECT_EQ(setup->mapIndex, c.mapIndex);
    EXPECT_EQ(setup->seed, c.seed);
    EXPECT_TRUE(setup->buildsBoard);
    EXPECT_EQ(setup->replaysPlacements, c.replays);
    EXPECT_EQ(setup->countsAsStarted, c.counts);
}

// A seed of 4242 comes from the kept record, while 101 is the first fresh draw. Continue therefore
// rebuilds layout 5 from 4242 and replays its placements, and a developer replay does the same
// without the placements. Daily draws its layout, 8, from the date and needs no fresh map seed, so
// 101 goes to its generation seed. Ten layouts mean indices 0 to 9, which makes 10, 99 and -1
// missing ones. Only rows that end up as NewGame count as started.
INSTANTIATE_TEST_SUITE_P(
    GameStart, StartByTypeTest,
    testing::Values(
        StartCase{"NewGame", GameType::NewGame, {}, GameType::NewGame, Played::NewRecord, 3, 101, false, true},
        StartCase{"NewGameOnTheKeptLayout", GameType::NewGame,
                  [](GameStart::State& s) { s.savedMapIndex = CurrentMapSettings{7}; }, GameType::NewGame, Played::NewRecord,
                  7, 101, false, true},
        StartCase{"Continue", GameType::Continue, [](GameStart::State& s) { s.savedGame = SavedRecord(5, Difficulty::Hard); },
                  GameType::Continue, Played::SavedGame, 5, 4242, true, false},
        StartCase{"Daily", GameType::Daily, {}, GameType::Daily, Played::NewRecord, 8, 101, false, false},
        StartCase{"DeveloperReplay", GameType::DEV,
                  [](GameStart::State& s) { s.developerCopy = SavedRecord(5, Difficulty::Hard); }, GameType::DEV,
                  Played::DeveloperCopy, 5, 4242, false, false},
        StartCase{"NewEndlessRun", GameType::NewEndless, {}, GameType::NewEndless, Played::NewRecord, 3, 101, false, false},
        StartCase{"NextEndlessStage", GameType::NewEndless,
                  [](GameStart::State& s) {
                      s.savedEndlessRun = SavedRecord(2, Difficulty::Hard);
                      // The flag decides between going on and starting over: the same run record
                      // is played, but on layout 3 from seed 101 in place of its own 2 and 4242.
                      s.savedEndlessRun->isNextStage = true;
                  },
                  GameType::NewEndless, Played::SavedEndlessRun, 3, 101, false, false},
        StartCase{"ContinuedEndlessRun", GameType::Endless,
                  [](GameStart::State& s) { s.savedEndlessRun = SavedRecord(2, Difficulty::Hard); }, GameType::Endless,
                  Played::SavedEndlessRun, 2, 4242, true, false},
        StartCase{"ContinuedRunAtItsNextStage", GameType::Endless,
                  [](GameStart::State& s) {
                      s.savedEndlessRun = SavedRecord(2, Difficulty::Hard);
                      // With a stage due there is no old board to return to, so the type changes
                      // to NewEndless and nothing is replayed.
                      s.savedEndlessRun->isNextStage = true;
                  },
                  GameType::NewEndless, Played::SavedEndlessRun, 3, 101, false, false},
        // A kept record that cannot rebuild its board is left as it is and a new game of its kind starts.
        StartCase{"ContinueOnAMissingLayout", GameType::Continue,
                  [](GameStart::State& s) { s.savedGame = SavedRecord(99, Difficulty::Hard); }, GameType::NewGame,
                  Played::NewRecord, 3, 101, false, true},
        StartCase{"ContinueWithoutASavedGame", GameType::Continue, {}, GameType::NewGame, Played::NewRecord, 3, 101,
                  false, true},
        StartCase{"EndlessRunOnANegativeLayout", GameType::Endless,
                  [](GameStart::State& s) { s.savedEndlessRun = SavedRecord(-1, Difficulty::Hard); }, GameType::NewEndless,
                  Played::NewRecord, 3, 101, false, false},
        StartCase{"DeveloperReplayOnAMissingLayout", GameType::DEV,
                  [](GameStart::State& s) { s.developerCopy = SavedRecord(10, Difficulty::Hard); }, GameType::NewGame,
                  Played::NewRecord, 3, 101, false, true}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(GameStart, AKeptRecordOfADifficultyTheTablesLackIsNotPlayed) {
    MutedLog muted;
    GameStart::State state = Requested(GameType::Continue);
    // Layout 5 exists, so the missing Insane entry is the one thing that keeps this record from
    // being played.
    state.savedGame = SavedRecord(5, Difficulty::Insane);
    std::shared_ptr<CurrentGame> saved = state.savedGame;
    LogCapture log;
    // The shorter list has Easy and Hard only. Hard stays in it because the replacement game uses
    // the requested difficulty.
    Rules({{Difficulty::Easy, 30, 0}, {Difficulty::Hard, 50, 0}}).Start(state);
    EXPECT_EQ(state.gameType, GameType::NewGame);
    EXPECT_NE(state.live, saved);
    EXPECT_EQ(saved->mapIndex, 5) << "the saved game stays as it was";
    EXPECT_EQ(log.CountStartingWith("[Start Game] No saved game on an existing layout and difficulty; a new NewGame starts",
                                    engine::LogType::Warning),
              1);
}

TEST(GameStart, AKeptRecordTakesItsOwnDifficultyAndANewOneTheChosen) {
    MutedLog muted;
    GameStart::State state = Requested(GameType::Continue);
    // The request says Hard and the record Easy. The continue writes Easy into the state, and the
    // new game started next reads it from there.
    state.savedGame = SavedRecord(5, Difficulty::Easy);
    Rules().Start(state);
    EXPECT_EQ(state.difficulty, Difficulty::Easy);
    state.gameType = GameType::NewGame;
    Rules().Start(state);
    EXPECT_EQ(state.live->difficulty, Difficulty::Easy) << "the difficulty the continue left";
}

TEST(GameStart, ANewRecordStartsAfreshAndKeepsOnlyTheDailyRepeatCount) {
    MutedLog muted;
    GameStart::State state = Requested(GameType::NewGame);
    // The previous record is an ended game with values of its own, so anything carried over by
    // mistake would show up below.
    state.live = SavedRecord(5, Difficulty::Easy);
    state.live->dailyRepeatCount = 4;
    state.live->isGameEnded = true;
    Rules().Start(state);
    const CurrentGame& live = *state.live;
    // The map seed is drawn before the generation seed, hence 101 and then 102. Swapping the draws
    // would also change the layout, which depends on the map seed.
    EXPECT_EQ(live.mapSeed, 101);
    EXPECT_EQ(live.generationSeed, 102);
    EXPECT_EQ(live.mapIndex, 3);
    // The count has to survive a new record because it is what moves the daily layout on.
    EXPECT_EQ(live.dailyRepeatCount, 4);
    EXPECT_EQ(live.stage(), 0);
    EXPECT_EQ(live.score, 0);
    EXPECT_EQ(live.hearts, 3);
    EXPECT_FALSE(live.isGameEnded);
    EXPECT_FALSE(live.isNextStage);
}

TEST(GameStart, TheLastLayoutIsNeverDrawnAndOneLayoutIsAlwaysTheFirst) {
    MutedLog muted;
    for (int seed = 0; seed < 200; ++seed) {
        GameStart::State state = Requested(GameType::NewGame);
        // The generator returns the same seed at each draw, so a failure message names the exact
        // seed that caused it.
        GameStart(10, kEveryDifficulty, [seed] { return seed; }).Start(state);
        EXPECT_GE(state.live->mapIndex, 0);
        // With ten layouts the draw covers 0 to 8, so index 9 is never reached.
        EXPECT_LT(state.live->mapIndex, 9) << "seed " << seed;
        // With a single layout, leaving out the last one would leave nothing to draw from, so
        // index 0 is used.
        GameStart(1, kEveryDifficulty, [seed] { return seed; }).Start(state);
        EXPECT_EQ(state.live->mapIndex, 0);
    }
}

struct DailyCase {
    int repeatCount;
    int mapIndex;
    // The count as the new record stores it, brought into the range 0 to 9.
    int keptRepeatCount;
};

// The day's layout is fixed by the date and the repeat count, which wraps round the list; its
// numbers come from a fresh generation seed.
TEST(GameStart, TheDailyLayoutIsTheDaysMovedOnByTheRepeatCountAroundTheList) {
    // The day's layout is 8. A count of 43 becomes 3, and 8 + 3 wraps to 1; -1 becomes 9, and 8 +
    // 9 wraps to 7. The largest int, 2147483647, becomes 7 and gives 5. The count has to be
    // reduced before the addition, because 8 plus the largest int would overflow.
    const DailyCase cases[] = {{0, 8, 0}, {3, 1, 3}, {43, 1, 3}, {-1, 7, 9}, {std::numeric_limits<int>::max(), 5, 7}};
    MutedLog muted;
    for (const DailyCase& c : cases) {
        GameStart::State state = Requested(GameType::Daily);
        state.live->dailyRepeatCount = c.repeatCount;
        // A kept layout belongs to the next casual game. The daily start must neither play 6 nor
        // use it up.
        state.savedMapIndex = CurrentMapSettings{6};
        LogCapture log;
        std::optional<GameStart::Setup> setup = Rules().Start(state);
        EXPECT_EQ(setup->mapIndex, c.mapIndex) << c.repeatCount;
        EXPECT_EQ(state.live->dailyRepeatCount, c.keptRepeatCount) << c.repeatCount;
        // The two seeds have separate jobs here: the map seed is fixed by the date and picks the
        // layout, while the board is built from the fresh generation seed.
        EXPECT_EQ(setup->seed, state.live->generationSeed);
        EXPECT_EQ(state.live->mapSeed, GameStart::DailySeed(state.dailyDateTime));
        EXPECT_EQ(log.CountExactly(engine::Format("[Start Game] Daily game with seed: {0}", state.live->mapSeed)), 1);
        EXPECT_EQ(state.savedMapIndex->mapIndex, 6) << "a daily start leaves the kept layout";
    }
}

TEST(GameStart, ANextEndlessStageKeepsTheRunAndGetsANewBoard) {
    MutedLog muted;
    GameStart::State state = Requested(GameType::NewEndless);
    state.savedEndlessRun = SavedRecord(2, Difficulty::Normal);
    state.savedEndlessRun->isNextStage = true;
    Rules().Start(state);
    const CurrentGame& run = *state.savedEndlessRun;
    EXPECT_EQ(state.live, state.savedEndlessRun);
    // The flag is used up by the start. Left set, a later continue would skip the board being
    // played now.
    EXPECT_FALSE(run.isNextStage);
    // Stage, score, hearts, time and difficulty belong to the run and stay. The seeds and
    // placements belong to a board and are replaced.
    EXPECT_EQ(run.stage(), 3);
    EXPECT_EQ(run.score, 90);
    EXPECT_EQ(run.hearts, 2);
    EXPECT_EQ(run.time, 40);
    EXPECT_EQ(run.difficulty, Difficulty::Normal);
    EXPECT_EQ(run.mapSeed, 101);
    EXPECT_EQ(run.generationSeed, 102);
    // Placements from the old board would refer to tiles and spots that the new one does not have.
    EXPECT_TRUE(run.placedCells.empty());
}

TEST(GameStart, ANextStageOfARunNeverSavedMakesTheLiveRecordTheSavedRun) {
    MutedLog muted;
    GameStart::State state = Requested(GameType::NewEndless);
    state.live = SavedRecord(4, Difficulty::Normal);
    // No run is saved here, so the live record with its flag is the only sign that a stage is due.
    state.live->isNextStage = true;
    std::shared_ptr<CurrentGame> live = state.live;
    Rules().Start(state);
    // Both pointers must end on the same record, so that progress in the live game is progress in
    // the saved run.
    EXPECT_EQ(state.savedEndlessRun, live);
    EXPECT_EQ(state.live, live);
    EXPECT_EQ(live->stage(), 3);
}

TEST(GameStart, ANewEndlessRunHasThreeHearts) {
    MutedLog muted;
    GameStart::State state = Requested(GameType::NewEndless);
    // This run has no stage due, so a NewEndless request does not go on with it.
    state.savedEndlessRun = SavedRecord(2, Difficulty::Normal);
    Rules().Start(state);
    EXPECT_NE(state.live, state.savedEndlessRun);
    EXPECT_EQ(state.live->hearts, 3);
    // The old run is left alone by the start itself; its layout is still 2.
    EXPECT_EQ(state.savedEndlessRun->mapIndex, 2);
}

TEST(GameStart, AQuizMakesANewRecordAndNoBoardAndNoGameDoesNothing) {
    MutedLog muted;
    GameStart::State quiz = Requested(GameType::Quiz);
    std::optional<GameStart::Setup> setup = Rules().Start(quiz);
    ASSERT_TRUE(setup);
    // A quiz does get a setup, with a seed, but the caller is told not to build a board from it.
    EXPECT_FALSE(setup->buildsBoard);
    EXPECT_EQ(setup->seed, 101);
    EXPECT_EQ(quiz.live->gameType, GameType::Quiz);

    GameStart::State none = Requested(GameType::None);
    std::shared_ptr<CurrentGame> live = none.live;
    // An empty result is the answer for None, and the state keeps the record it had.
    EXPECT_FALSE(Rules().Start(none));
    EXPECT_EQ(none.live, live);
    EXPECT_EQ(live->gameType, GameType::None);
}

struct GuardCase {
    const char* name;
    GameType gameType;
    // The length of the row and the set of failed layouts are given separately, since the same
    // layout can fail more than once.
    int inRow;
    std::set<int> failedLayouts;
    int mapIndex;
    int seed;  // the board's: fresh ones are 101, 102, ... in the order the start asks
    bool freshSeed;
};

// Past three failures in a row a start takes a fresh seed, and past four also a layout that has not
// failed in the row, so that every layout is tried before the start gives up.
TEST(GameStart, FailedGenerationsInARowBringAFreshSeedAndThenALayoutThatHasNotFailed) {
    // The seed changes from the third failure and the layout from the fourth. A new game first
    // draws 101 and 102 for its two seeds, so the replacement is 103, yet its layout is still the
    // 3 drawn from 101. With 3, 4 and 6 failed, the search from 3 stops at 5; with 3 to 9 failed
    // it wraps to 0. A continued game has drawn nothing yet and gets 101. A daily game has used
    // 101 for its generation seed and gets 102.
    const GuardCase cases[] = {
        {"two failures change nothing", GameType::NewGame, 2, {3}, 3, 101, false},
        {"three: a fresh map seed", GameType::NewGame, 3, {3}, 3, 103, true},
        {"four: the next layout that has not failed", GameType::NewGame, 4, {3, 4, 6}, 5, 103, true},
        {"round past the last layout", GameType::NewGame, 5, {3, 4, 5, 6, 7, 8, 9}, 0, 103, true},
        {"a continued game's record too", GameType::Continue, 3, {5}, 5, 101, true},
        {"a daily game's generation seed", GameType::Daily, 3, {8}, 8, 102, true},
    };
    MutedLog muted;
    for (const GuardCase& c : cases) {
        GameStart::State state = Requested(c.gameType);
        state.savedGame = SavedRecord(5, Difficulty::Hard);
        // Gives the continued record a placement to lose. The other cases play new records, which
        // start empty anyway.
        state.savedGame->placedCells = {{1, 0, 0}};
        state.failures.inRow = c.inRow;
        state.failures.layouts = c.failedLayouts;
        std::optional<GameStart::Setup> setup = Rules().Start(state);
        EXPECT_EQ(setup->mapIndex, c.mapIndex) << c.name;
        // The fresh seed must go into the record as well as the setup, or a later continue would
        // rebuild the board that failed.
        const int boardSeed = c.gameType == GameType::Daily ? state.live->generationSeed : state.live->mapSeed;
        EXPECT_EQ(setup->seed, boardSeed) << c.name;
        EXPECT_EQ(boardSeed, c.seed) << c.name;
        if (c.freshSeed) {
            EXPECT_TRUE(state.live->placedCells.empty()) << c.name << ": the placements of the old board go";
        }
    }
}

TEST(GenerationFailures, TellWhenEveryLayoutHasFailedInTheRow) {
    GenerationFailures failures;
    EXPECT_FALSE(failures.Fail(1, 3));
    // A repeated layout lengthens the row but adds nothing to the set, so it brings the end no
    // closer.
    EXPECT_FALSE(failures.Fail(1, 3)) << "the same layout again";
    EXPECT_FALSE(failures.Fail(2, 3));
    // Layouts 1, 2 and 0 have now all failed, which covers the three that exist, and only then is
    // the answer true. The row is 4 long because layout 1 counts twice in it.
    EXPECT_TRUE(failures.Fail(0, 3));
    EXPECT_EQ(failures.inRow, 4);
    failures.Clear();
    EXPECT_EQ(failures.inRow, 0);
    EXPECT_TRUE(failures.layouts.empty());
}

struct RestartCase {
    GameType gameType;
    bool isByPlayer;
    GameType next;
    // False for a quiz, which has no board whose layout could be kept.
    bool keepsLayout;
    int repeatCount;
    bool nextStage;
};

// None, Continue and DEV lead to NewGame, because the restarted game is a fresh one. A daily game
// moves its repeat count from 1 to 2 only when the restart is not the player's, so a player who
// restarts gets the same layout again. A player's restart of an endless game gives up the run and
// clears the stage flag, while an automatic restart of an Endless game keeps both type and flag.
TEST(GameStart, ARestartKeepsTheLayoutAndLeavesTheNextStartItsGameType) {
    const RestartCase cases[] = {
        {GameType::None, false, GameType::NewGame, true, 1, true},        {GameType::NewGame, true, GameType::NewGame, true, 1, true},
        {GameType::Continue, false, GameType::NewGame, true, 1, true},    {GameType::DEV, true, GameType::NewGame, true, 1, true},
        {GameType::Daily, true, GameType::Daily, true, 1, true},          {GameType::Daily, false, GameType::Daily, true, 2, true},
        {GameType::NewEndless, true, GameType::NewEndless, true, 1, false}, {GameType::Endless, true, GameType::NewEndless, true, 1, false},
        {GameType::Endless, false, GameType::Endless, true, 1, true},     {GameType::Quiz, true, GameType::Quiz, false, 1, true},
    };
    for (const RestartCase& c : cases) {
        GameStart::State state = Requested(c.gameType);
        state.live->dailyRepeatCount = 1;
        // The flag is set on the live record and on the saved run, because a start may find a due
        // stage in either of them.
        state.live->isNextStage = true;
        state.savedEndlessRun = SavedRecord(2, Difficulty::Hard);
        state.savedEndlessRun->isNextStage = true;
        GameStart::Restart(state, 6, c.isByPlayer);
        const std::string name = std::string(EnumName(c.gameType)) + (c.isByPlayer ? " by the player" : "");
        EXPECT_EQ(state.gameType, c.next) << name;
        EXPECT_EQ(state.savedMapIndex.has_value(), c.keepsLayout) << name;
        // The value may only be read when a layout was kept; for a quiz the optional is empty.
        if (c.keepsLayout) {
            EXPECT_EQ(state.savedMapIndex->mapIndex, 6) << name;
        }
        EXPECT_EQ(state.live->dailyRepeatCount, c.repeatCount) << name;
        EXPECT_EQ(state.live->isNextStage, c.nextStage) << name;
        EXPECT_EQ(state.savedEndlessRun->isNextStage, c.nextStage) << name;
    }
}

// A restart by the player is a new casual game on the same layout with new numbers, counted again;
// after a daily restart the next new casual game gets the daily's layout.
TEST(GameStart, TheStartAfterARestartPlaysTheKeptLayoutWithANewSeed) {
    MutedLog muted;
    // One object serves all the starts so that the counter runs on. With a new Rules for each, the
    // second game would draw 101 again and equal the first.
    GameStart rules = Rules();
    GameStart::State state = Requested(GameType::NewGame);
    GameStart::Setup first = *rules.Start(state);
    GameStart::Restart(state, first.mapIndex, true);
    GameStart::Setup again = *rules.Start(state);
    EXPECT_EQ(again.mapIndex, first.mapIndex);
    EXPECT_NE(again.seed, first.seed);
    EXPECT_TRUE(again.countsAsStarted);
    // The kept layout serves one new game and is then dropped, so the one after it draws its own.
    EXPECT_FALSE(state.savedMapIndex);

    state.gameType = GameType::Daily;
    GameStart::Setup daily = *rules.Start(state);
    // The daily layout is kept here although the next daily start ignores it; the casual game
    // below is the one that takes it.
    GameStart::Restart(state, daily.mapIndex, true);
    state.gameType = GameType::NewGame;
    EXPECT_EQ(rules.Start(state)->mapIndex, daily.mapIndex);
}

// The reload after a failed next stage tries that stage again, on the layout the failure moved to
// and from a fresh seed, with the run's stage, score and hearts; a new run would throw them away.
TEST(GameStart, ANextStageWhoseBoardFailsIsTriedAgainAsThatStage) {
    MutedLog muted;
    GameStart rules = Rules();
    GameStart::State state = Requested(GameType::NewEndless);
    state.savedEndlessRun = SavedRecord(2, Difficulty::Normal);
    state.savedEndlessRun->isNextStage = true;
    std::shared_ptr<CurrentGame> run = state.savedEndlessRun;
    // This start has already cleared isNextStage on the run, although its board is about to fail.
    GameStart::Setup failed = *rules.Start(state);
    EXPECT_TRUE(failed.playsNextStage);
    // Puts the flag back, since the setup says that a next stage was being played. Without it the
    // next start would see a run with no stage due and make a new one.
    GameStart::BoardFailed(*state.live, failed);
    // Passing false marks the restart as automatic, which keeps the flag. The layout handed on is
    // 3 + 1, so the retry is expected on 4.
    GameStart::Restart(state, failed.mapIndex + 1, false);

    // Created after the first start, so the single message counted below belongs to the retry.
    LogCapture log;
    GameStart::Setup again = *rules.Start(state);
    EXPECT_EQ(log.Count("[Start Game] Next stage of endless game with seed: "), 1);
    EXPECT_EQ(state.live, run);
    EXPECT_EQ(again.mapIndex, failed.mapIndex + 1);
    EXPECT_NE(again.seed, failed.seed);
    EXPECT_FALSE(run->isNextStage);
    // Two starts have run by now and the stage is still 3, so trying again costs and gains the run
    // nothing.
    EXPECT_EQ(run->stage(), 3);
    EXPECT_EQ(run->score, 90);
    EXPECT_EQ(run->hearts, 2);
}

TEST(GameStart, OnlyANextStageStaysOneAfterAFailedBoard) {
    MutedLog muted;
    // None of these is a due stage: NewEndless begins a new run, Endless continues the saved one,
    // and NewGame does not use the run.
    for (GameType gameType : {GameType::NewEndless, GameType::Endless, GameType::NewGame}) {
        GameStart::State state = Requested(gameType);
        state.savedEndlessRun = SavedRecord(2, Difficulty::Normal);
        GameStart::Setup setup = *Rules().Start(state);
        EXPECT_FALSE(setup.playsNextStage) << EnumName(gameType);
        GameStart::BoardFailed(*state.live, setup);
        // Setting the flag here would make the next start throw away a board that the player is
        // still in the middle of.
        EXPECT_FALSE(state.live->isNextStage) << EnumName(gameType);
    }
}

// The menu's new-run start makes an empty run record, and a save before the first stage clear
// writes it: continued, it is a new run with three hearts rather than a board with none.
TEST(GameStart, AContinuedRunThatWasNeverPlayedStartsAsANewRun) {
    MutedLog muted;
    GameStart::State state = Requested(GameType::Endless);
    // A default record has neither a board nor hearts, which is what sets it apart from a run that
    // was really played.
    state.savedEndlessRun = std::make_shared<CurrentGame>();
    std::shared_ptr<CurrentGame> empty = state.savedEndlessRun;
    GameStart::Setup setup = *Rules().Start(state);
    EXPECT_EQ(state.gameType, GameType::NewEndless);
    // A separate record is made; the empty one is not filled in and reused.
    EXPECT_NE(state.live, empty);
    EXPECT_EQ(state.live->hearts, 3);
    EXPECT_EQ(state.live->stage(), 0);
    EXPECT_FALSE(setup.replaysPlacements);
}

TEST(GameStart, HeartsReadFromASavedRunAreClampedToTheRow) {
    MutedLog muted;
    struct Case {
        int saved, played;
        bool nextStage;
    };
    // Hearts are held between 0 and 3: -2 becomes 0, while 5 and 9 become 3. A saved 0 stays 0 and
    // is not refilled, and the same limits hold whether the run continues its board or moves to
    // the next stage.
    for (const Case& c : {Case{0, 0, false}, Case{-2, 0, false}, Case{5, 3, false}, Case{2, 2, false}, Case{9, 3, true},
                          Case{-1, 0, true}}) {
        GameStart::State state = Requested(GameType::Endless);
        state.savedEndlessRun = SavedRecord(2, Difficulty::Normal);
        state.savedEndlessRun->hearts = c.saved;
        state.savedEndlessRun->isNextStage = c.nextStage;
        Rules().Start(state);
        // The correction is made in the saved run itself, because the live record is that same
        // object.
        EXPECT_EQ(state.live, state.savedEndlessRun);
        EXPECT_EQ(state.live->hearts, c.played) << c.saved << (c.nextStage ? " at the next stage" : "");
    }
}

TEST(GameStart, TheMenuOffersOnlyASavedGameThatCanBeRebuiltAndIsNotEnded) {
    // Hard is left out on purpose, so that a record with a valid layout can still be refused for
    // its difficulty.
    const GameStart rules = Rules({{Difficulty::Easy, 30, 0}, {Difficulty::Normal, 40, 0}});
    // Index 9 is the last of the ten layouts. It is never drawn for a new game, but a record that
    // names it can still be rebuilt.
    EXPECT_TRUE(rules.CanContinue(SavedRecord(9, Difficulty::Easy)));
    EXPECT_FALSE(rules.CanContinue(nullptr));
    EXPECT_FALSE(rules.CanContinue(SavedRecord(10, Difficulty::Easy)));
    EXPECT_FALSE(rules.CanContinue(SavedRecord(-1, Difficulty::Easy)));
    EXPECT_FALSE(rules.CanContinue(SavedRecord(2, Difficulty::Hard)));
    auto ended = SavedRecord(2, Difficulty::Normal);
    ended->isGameEnded = true;
    EXPECT_FALSE(rules.CanContinue(ended));
    auto unseeded = SavedRecord(2, Difficulty::Normal);
    // A map seed of 0 means that the record holds no seed to rebuild from, even though its layout
    // and difficulty are fine.
    unseeded->mapSeed = 0;
    EXPECT_FALSE(rules.CanContinue(unseeded));
}

// Every player gets the same daily board: the seed is the low 32 bits of the day's file time.
TEST(GameStart, TheDailySeedIsTheLowWordOfTheMidnightFileTime) {
    // File time counts 100 ns steps from the start of 1601. Midnight of this day is
    // 133485408000000000, and the remainder after dividing by 2 to the power 32 is 1988739072.
    EXPECT_EQ(GameStart::DailySeed(engine::DateTime(2024, 1, 1)), 1988739072);
    // The time of day is dropped before the conversion: the expected number is that of midnight,
    // so the hour at which a player opens the daily game does not change the board.
    EXPECT_EQ(GameStart::DailySeed(engine::DateTime(2026, 12, 26, 17, 45, 3)), 214777856);
}

}  // namespace
