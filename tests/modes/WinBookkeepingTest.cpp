/*
 * Books wins on hand-made player data and checks which records change. BookWin gives the rows of
 * kCases the same starting data, and one test compares the outcome field by field, so a row also
 * shows what its game type must leave alone. The remaining tests set up their own data for a first
 * best time, a repeated daily day, a low endless score and sums near the int limit. The random
 * draw is passed in as a function, which keeps the points for a cleared stage known.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "modes/WinBookkeeping.h"

namespace {

using Game = PlayerData::CurrentGame;

// The saved casual game before the win: none (a fresh install), the live record itself (a
// continued game) or another record.
enum class Saved { None, Live, Other };

// The rows of kCases fill these fields by position, so a field added or moved here means changing
// every row. Expected values are final states, to be read against the starting values that BookWin
// sets.
struct Case {
    const char* name;
    GameType gameType;
    EndScreenType endScreenType;
    Saved saved;
    // Expected.
    bool casualEnded;      // the saved casual game and the live record are marked ended
    int gamesWon;          // on the Hard statistics, which start at 2 won with a best of 50 s
    int bestTime;
    std::vector<int> completedDailys;  // which start as {3}
    // A cleared stage moves 4 to 5 and adds the drawn 120 points to 200, giving 320.
    int stage, score;      // the live record's, which start at 4 and 200
    // isNextStage also decides whether the test expects a draw to have been made.
    bool isNextStage, liveEnded, storedAsEndlessRun, posted;
    // A paid win adds 10, so 15 also means that the outcome reports coins as given, and 5 that it
    // does not.
    int coins;             // which start at 5
};

// Every case wins at 40 s on Hard, the 15th of the daily month, with an endless best of 320 and
// 120 points drawn for a cleared stage.
const Case kCases[] = {
    {"first casual win on a fresh install", GameType::NewGame, EndScreenType::Default, Saved::None,
     true, 3, 40, {3}, 4, 200, false, true, false, false, 15},
    {"continued game", GameType::Continue, EndScreenType::Default, Saved::Live,
     true, 3, 40, {3}, 4, 200, false, true, false, false, 15},
    {"developer replay", GameType::DEV, EndScreenType::Default, Saved::Other,
     true, 3, 40, {3}, 4, 200, false, true, false, false, 15},
    {"daily", GameType::Daily, EndScreenType::Default, Saved::Other,
     false, 2, 50, {3, 15}, 4, 200, false, false, false, false, 15},
    {"endless stage cleared with a score equal to the best", GameType::NewEndless, EndScreenType::StageClear, Saved::Other,
     false, 2, 50, {3}, 5, 320, true, false, true, true, 15},
    {"continued endless run cleared", GameType::Endless, EndScreenType::StageClear, Saved::Other,
     false, 2, 50, {3}, 5, 320, true, false, true, true, 15},
    {"endless run given up", GameType::Endless, EndScreenType::EndlessEnd, Saved::Other,
     false, 2, 50, {3}, 4, 200, false, true, true, false, 5},
    {"quiz", GameType::Quiz, EndScreenType::Default, Saved::Other,
     false, 2, 50, {3}, 4, 200, false, false, false, false, 15},
};

struct Booked {
    PlayerData data;
    std::shared_ptr<Game> live = std::make_shared<Game>();
    // Remembers which record was saved before the booking, so that a replaced pointer can be told
    // from a record changed in place.
    std::shared_ptr<Game> savedBefore;
    WinBookkeeping::Outcome outcome;
    std::vector<int> draws;  // the ranges asked for, min and max
};

Booked BookWin(GameType gameType, EndScreenType endScreenType, Saved saved, int time = 40) {
    Booked b;
    b.data.currency[Currency::Coins] = 5;
    b.data.allStatistics[Difficulty::Hard] = {.gamesStarted = 9, .gamesWon = 2, .isBestTimeSet = true, .bestTime = 50, .totalTime = 300};
    b.data.monthDailyGames.completedDailys = {3};
    b.data.endlessMaxScore = 320;
    b.live->stage(4);
    b.live->score = 200;
    // Both pointers then share one record, so marking the live game ended marks the saved one too.
    if (saved == Saved::Live) b.data.currentGame = b.live;
    if (saved == Saved::Other) b.data.currentGame = std::make_shared<Game>();
    b.savedBefore = b.data.currentGame;
    WinBookkeeping::Win win{gameType, endScreenType, Difficulty::Hard, time, 15};
    b.outcome = WinBookkeeping::Book(b.data, b.live, win, [&b](int min, int max) {
        // Assigned rather than appended, so this holds the range of the latest draw and stays
        // empty if none was made.
        b.draws = {min, max};
        return 120;
    });
    return b;
}

}  // namespace

TEST(WinBookkeeping, EachGameTypeBooksItsOwnRecords) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Booked b = BookWin(c.gameType, c.endScreenType, c.saved);
        // The lines below dereference the saved game, and a fresh install starts without one, so
        // the booking must have created it.
        ASSERT_TRUE(b.data.currentGame);
        EXPECT_EQ(b.data.currentGame->isGameEnded, c.casualEnded);
        if (c.saved == Saved::None) {
            EXPECT_NE(b.data.currentGame, b.live) << "a new empty record is stored";
        } else {
            EXPECT_EQ(b.data.currentGame, b.savedBefore);
        }
        const PlayerData::Statistics& hard = b.data.allStatistics[Difficulty::Hard];
        EXPECT_EQ(hard.gamesWon, c.gamesWon);
        EXPECT_EQ(hard.bestTime, c.bestTime);
        // The 40 s of the win are added to the 300 s already played, and a win that is not casual
        // adds nothing.
        EXPECT_EQ(hard.totalTime, c.casualEnded ? 340 : 300);
        EXPECT_EQ(hard.gamesStarted, 9) << "started games are counted at the start";
        EXPECT_EQ(b.data.monthDailyGames.completedDailys, c.completedDailys);
        EXPECT_EQ(b.live->stage(), c.stage);
        EXPECT_EQ(b.live->score, c.score);
        EXPECT_EQ(b.live->isNextStage, c.isNextStage);
        EXPECT_EQ(b.live->isGameEnded, c.liveEnded);
        // Comparing the two booleans checks both directions: an endless run must be stored as this
        // very record, and other game types must not store it there.
        EXPECT_EQ(b.data.currentEndlessGame == b.live, c.storedAsEndlessRun) << "the run is the live record itself";
        EXPECT_EQ(b.outcome.isPostEndlessScore, c.posted);
        EXPECT_EQ(b.data.endlessMaxScore, 320);
        EXPECT_EQ(b.data.currency[Currency::Coins], c.coins);
        EXPECT_EQ(b.outcome.isCoinsGiven, c.coins == 15);
        // The bounds are checked as they were passed to the draw; without a cleared stage nothing
        // may be drawn.
        EXPECT_EQ(b.draws, (c.isNextStage ? std::vector<int>{110, 131} : std::vector<int>{}));
    }
}

TEST(WinBookkeeping, AFirstWinOfADifficultySetsItsBestTimeAndASlowerOneKeepsIt) {
    PlayerData data;
    auto live = std::make_shared<Game>();
    auto draw = [](int, int) { return 0; };
    // The first win takes 0 s. Because 0 is a valid best, isBestTimeSet has to tell it from no
    // best at all; the later win at 70 s must then lose against 0 and still count in the total.
    WinBookkeeping::Book(data, live, {GameType::NewGame, EndScreenType::Default, Difficulty::Easy, 0, 1}, draw);
    EXPECT_TRUE(data.allStatistics[Difficulty::Easy].isBestTimeSet);
    EXPECT_EQ(data.allStatistics[Difficulty::Easy].bestTime, 0) << "a first best of 0 s is a best";
    WinBookkeeping::Book(data, live, {GameType::NewGame, EndScreenType::Default, Difficulty::Easy, 70, 1}, draw);
    EXPECT_EQ(data.allStatistics[Difficulty::Easy].bestTime, 0);
    EXPECT_EQ(data.allStatistics[Difficulty::Easy].totalTime, 70);
    EXPECT_EQ(data.allStatistics[Difficulty::Easy].gamesWon, 2);
}

TEST(WinBookkeeping, ADailyDayWonAgainIsNotListedTwice) {
    Booked b;
    b.data.monthDailyGames.completedDailys = {3, 15};
    // Day 15 is already in the list, so the booking has to find it there while still paying the 10
    // coins.
    WinBookkeeping::Book(b.data, b.live, {GameType::Daily, EndScreenType::Default, Difficulty::Easy, 10, 15},
                         [](int, int) { return 0; });
    EXPECT_EQ(b.data.monthDailyGames.completedDailys, (std::vector<int>{3, 15}));
    EXPECT_EQ(b.data.currency[Currency::Coins], 10) << "the coins are paid all the same";
}

TEST(WinBookkeeping, AnEndlessScoreBelowTheBestIsNeitherStoredNorPosted) {
    Booked b;
    b.data.endlessMaxScore = 1000;
    b.live->score = 500;
    b.outcome = WinBookkeeping::Book(b.data, b.live, {GameType::NewEndless, EndScreenType::StageClear, Difficulty::Normal, 0, 1},
                                     [](int, int) { return 110; });
    // 500 and the drawn 110 make 610, below the best of 1000. The run is still kept as the current
    // endless game, since saving the run does not depend on the best.
    EXPECT_EQ(b.live->score, 610);
    EXPECT_EQ(b.data.endlessMaxScore, 1000);
    EXPECT_FALSE(b.outcome.isPostEndlessScore);
    EXPECT_EQ(b.data.currentEndlessGame, b.live);
}

TEST(WinBookkeeping, TheSumsStopAtTheLargestInt) {
    Booked b;
    // Signed overflow is undefined in C++, so the sums must be limited before they pass INT_MAX.
    // Here 10 coins meet room for 3, and 40 s meet room for 1.
    b.data.currency[Currency::Coins] = INT_MAX - 3;
    b.data.allStatistics[Difficulty::Hard] = {.gamesStarted = 1, .gamesWon = INT_MAX, .isBestTimeSet = true, .bestTime = 5, .totalTime = INT_MAX - 1};
    WinBookkeeping::Book(b.data, b.live, {GameType::NewGame, EndScreenType::Default, Difficulty::Hard, 40, 1},
                         [](int, int) { return 0; });
    EXPECT_EQ(b.data.currency[Currency::Coins], INT_MAX);
    EXPECT_EQ(b.data.allStatistics[Difficulty::Hard].gamesWon, INT_MAX);
    EXPECT_EQ(b.data.allStatistics[Difficulty::Hard].totalTime, INT_MAX);

    Booked run;
    run.live->stage(INT_MAX);
    // The drawn 130 would carry the score 30 past the limit, so it stops at INT_MAX and equals the
    // best set on the next line.
    run.live->score = INT_MAX - 100;
    run.data.endlessMaxScore = INT_MAX;
    run.outcome = WinBookkeeping::Book(run.data, run.live, {GameType::Endless, EndScreenType::StageClear, Difficulty::Normal, 0, 1},
                                       [](int, int) { return 130; });
    EXPECT_EQ(run.live->stage(), INT_MAX);
    EXPECT_EQ(run.live->score, INT_MAX);
    EXPECT_TRUE(run.outcome.isPostEndlessScore) << "an equal best is posted again";
    // Set after the booking, which pays coins itself. With room for one coin left, AddCoins has to
    // stop at the limit on its own.
    run.data.currency[Currency::Coins] = INT_MAX - 1;
    WinBookkeeping::AddCoins(run.data, WinBookkeeping::claimedCoins);
    EXPECT_EQ(run.data.currency[Currency::Coins], INT_MAX);
}
