/*
 * Checks how a running game is stored and how its placements come back on a continue, on a board
 * drawn as text. SlotOf chooses where a game type is saved, Snapshot writes the board and clock
 * into the live record, and Replays turns saved placements into moves for the tiles and spots that
 * are free. Saved placements name a tile by its creation order from 1, while a replay names it by
 * its index from 0.
 */
#include <gtest/gtest.h>

#include "TextBoard.h"
#include "board/SavedGame.h"
#include "support/LogCapture.h"

namespace {

// 2 + 3 = 5 along the top, 2 * 4 = 8 down the left; tiles t1 = 2, t2 = 3, t3 = 4.
TextBoard Crossing() { return TextBoard({"[2] + [3] = 5", "* . . . .", "[4] . . . .", "= . . . .", "8 . . . ."}); }

TEST(SavedGame, OnlyGamesThatCanBeContinuedAreSavedAndAnEndlessRunApart) {
    const std::pair<GameType, SavedGame::Slot> cases[] = {
        {GameType::None, SavedGame::Slot::CasualGame},        {GameType::NewGame, SavedGame::Slot::CasualGame},
        {GameType::Continue, SavedGame::Slot::CasualGame},    {GameType::Daily, SavedGame::Slot::None},
        {GameType::DEV, SavedGame::Slot::None},               {GameType::NewEndless, SavedGame::Slot::EndlessRun},
        {GameType::Endless, SavedGame::Slot::EndlessRun},     {GameType::Quiz, SavedGame::Slot::None},
    };
    for (auto [gameType, slot] : cases) EXPECT_EQ(SavedGame::SlotOf(gameType), slot) << EnumName(gameType);
}

TEST(SavedGame, ASnapshotHoldsThePlacedTilesInCreationOrderWithTheClockLayoutAndDifficulty) {
    TextBoard board = Crossing();
    // Laid as t3, then t1, so that the sorted result below cannot come from the order of laying.
    board.Lay(3, {0, 2});
    board.Lay(1, {0, 0});
    CurrentGame live;
    // A stale entry that the snapshot has to replace, not add to.
    live.placedCells = {{9, 4, 4}};
    SavedGame::Snapshot(live, board, 125, 6, Difficulty::Hard, false);
    EXPECT_EQ(live.placedCells, (std::vector<PlacedCells>{{1, 0, 0}, {3, 0, 2}}));
    EXPECT_EQ(live.time, 125);
    EXPECT_EQ(live.mapIndex, 6);
    EXPECT_EQ(live.difficulty, Difficulty::Hard);
}

// Before the replay of a continue the board holds none of the saved tiles yet.
TEST(SavedGame, WhileTheReplayIsPendingTheSavedPlacementsStay) {
    TextBoard board = Crossing();
    CurrentGame live;
    live.placedCells = {{2, 0, 2}};
    // The last argument marks the replay as pending. The empty board does not wipe the saved
    // placement, but the clock still moves on to 30.
    SavedGame::Snapshot(live, board, 30, 1, Difficulty::Easy, true);
    EXPECT_EQ(live.placedCells, (std::vector<PlacedCells>{{2, 0, 2}}));
    EXPECT_EQ(live.time, 30);
}

struct ReplayCase {
    const char* name;
    std::vector<PlacedCells> saved;
    std::vector<std::pair<int, engine::Vector2>> laid;  // on the board before the replay
    int flying;                                          // a tile index that cannot move, or -1
    std::vector<std::pair<int, engine::Vector2>> replayed;
    // How many saved placements are dropped, each with a warning of its own.
    int skipped;
};

TEST(SavedGame, AContinueReplaysOnlyPlacementsOfAFreeTileOnAFreeHiddenSpot) {
    // The first case saves t3 at (2, 0) and then t1 at (0, 0), which come back as indices 2 and 0
    // in the same order. The number is not checked: t1 = 2 is replayed onto (0, 2), where a 3
    // belongs. Cell (0, 1) holds an operator and (0, 4) a given number, so neither takes a tile,
    // and (3, 3) lies inside the square but has no cell.
    const ReplayCase cases[] = {
        {"in saved order", {{3, 2, 0}, {1, 0, 0}}, {}, -1, {{2, {2, 0}}, {0, {0, 0}}}, 0},
        {"an order no tile has", {{7, 0, 0}, {2, 0, 2}}, {}, -1, {{1, {0, 2}}}, 1},
        {"a spot named twice keeps its first tile", {{1, 0, 2}, {2, 0, 2}}, {}, -1, {{0, {0, 2}}}, 1},
        {"a tile named twice goes to its first spot", {{1, 0, 0}, {1, 0, 2}}, {}, -1, {{0, {0, 0}}}, 1},
        {"a cell that is no hidden spot", {{1, 0, 1}, {2, 0, 4}}, {}, -1, {}, 2},
        {"a position off the board", {{1, 3, 3}, {1, -2, 0}}, {}, -1, {}, 2},
        {"a tile the player placed already", {{1, 0, 0}}, {{1, {0, 2}}}, -1, {}, 1},
        {"a spot the player filled already", {{1, 0, 0}}, {{2, {0, 0}}}, -1, {}, 1},
        {"a tile still flying back to the tray", {{1, 0, 0}, {2, 0, 2}}, {}, 0, {{1, {0, 2}}}, 1},
    };
    for (const ReplayCase& c : cases) {
        TextBoard board = Crossing();
        for (auto [order, spot] : c.laid) board.Lay(order, spot);
        // A new capture for each case, so warnings of earlier cases are not counted.
        LogCapture log;
        std::vector<SavedGame::Replay> replays =
            SavedGame::Replays(c.saved, board, [&c](int tile) { return tile != c.flying; });
        // Ends the test on a difference in length, since the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(replays.size(), c.replayed.size()) << c.name;
        for (size_t i = 0; i < replays.size(); ++i) {
            EXPECT_EQ(replays[i].tile, c.replayed[i].first) << c.name;
            EXPECT_EQ(replays[i].spot, c.replayed[i].second) << c.name;
        }
        EXPECT_EQ(log.CountStartingWith("[Load] Saved placement skipped: ", engine::LogType::Warning), c.skipped) << c.name;
    }
}

}  // namespace
