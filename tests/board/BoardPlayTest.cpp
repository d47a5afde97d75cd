/*
 * Plays tiles on small boards written as text, where a bracketed number is a hidden spot, and
 * checks what BoardPlay reports. BoardPlay works on the very TextBoard it is given, so a change
 * made through one shows in the other. After placing and removing, the tests lay tiles straight on
 * the board and ask for three separate judgements: how placed tiles look, whether one tile matches
 * the solution, and whether the whole board holds.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TextBoard.h"
#include "board/BoardPlay.h"
#include "support/MutedLog.h"

namespace {

// Two equations crossing on a hidden spot: 2 + 3 = 5 along the top, 2 * 4 = 8 down the left.
// Tiles: t1 = 2 at (0, 0), t2 = 3 at (0, 2), t3 = 4 at (2, 0).
const std::vector<std::string> kCrossing{"[2] + [3] = 5", "* . . . .", "[4] . . . .", "= . . . .", "8 . . . ."};

TextBoard Crossing() { return TextBoard(kCrossing); }

TEST(BoardPlay, APlacementLinksTileAndSpotOnBothSidesAndARemovalUndoesIt) {
    TextBoard board = Crossing();
    BoardPlay play(board);
    BoardTile& placed = play.Place({0, 2}, "t2");
    EXPECT_EQ(&placed, &board.Tile(2));
    EXPECT_TRUE(placed.isPlaced);
    EXPECT_EQ(placed.placedPosition, engine::Vector2(0, 2));
    EXPECT_TRUE(board.CellAt({0, 2})->isHiddenFilled);
    // The spot stores the tile's creation order, here 2 for "t2", and not its number, which is 3.
    EXPECT_EQ(board.CellAt({0, 2})->hiddenCell, 2);
    EXPECT_EQ(play.TileOnSpot({0, 2}), &board.Tile(2));
    EXPECT_EQ(play.TileOnSpot({0, 0}), nullptr);
    EXPECT_FALSE(play.AllPlaced());

    play.Remove({0, 2}, "t2");
    EXPECT_FALSE(board.Tile(2).isPlaced);
    // A removed tile goes back to (0, 0), which is also a real spot on this board, so the position
    // means something only while isPlaced is true.
    EXPECT_EQ(board.Tile(2).placedPosition, engine::Vector2(0, 0));
    EXPECT_FALSE(board.CellAt({0, 2})->isHiddenFilled);
    EXPECT_EQ(board.CellAt({0, 2})->hiddenCell, std::nullopt);
    EXPECT_EQ(play.TileOnSpot({0, 2}), nullptr);
}

TEST(BoardPlay, AnIdNoTileHasOrAPositionOffTheBoardIsRefused) {
    TextBoard board = Crossing();
    BoardPlay play(board);
    EXPECT_THROW(play.Place({0, 2}, "t9"), std::invalid_argument);
    EXPECT_FALSE(board.CellAt({0, 2})->isHiddenFilled) << "nothing changes for an unknown tile";
    // (1, 1) lies inside the grid's bounds but is a "." in the text, so there is no cell to place
    // on.
    EXPECT_THROW(play.Place({1, 1}, "t1"), std::invalid_argument);
    EXPECT_THROW(play.Remove({0, 2}, "t9"), std::invalid_argument);
}

TEST(BoardPlay, EveryTileIsPlacedOnABoardWithoutTiles) {
    TextBoard board({"1 + 2 = 3"});
    EXPECT_TRUE(BoardPlay(board).AllPlaced());
}

struct LooksCase {
    const char* name;
    std::vector<std::pair<int, engine::Vector2>> laid;  // creation order, spot
    // One entry per placed tile, in creation order whatever the order of laying. The tile field
    // counts from 0 while laid counts from 1, so laying {1, spot} is expected back as tile 0.
    std::vector<BoardPlay::Look> looks;
};

// A tile is judged only once an equation through its spot has every hidden spot filled, and then
// against the solution, even where the numbers would hold.
TEST(BoardPlay, APlacedTileShowsWrongOnlyWhenAnEquationThroughItIsCompleteAndItsNumberIsNotTheSolution) {
    const LooksCase cases[] = {
        {"no equation complete", {{2, {0, 0}}}, {{1, false}}},
        {"the row complete, swapped numbers that still hold", {{2, {0, 0}}, {1, {0, 2}}}, {{0, true}, {1, true}}},
        {"the column complete and right", {{1, {0, 0}}, {3, {2, 0}}}, {{0, false}, {2, false}}},
        {"wrong tiles on incomplete equations", {{3, {0, 2}}, {2, {2, 0}}}, {{1, false}, {2, false}}},
        {"each judged by its complete equation", {{3, {0, 2}}, {2, {2, 0}}, {1, {0, 0}}}, {{0, false}, {1, true}, {2, true}}},
    };
    MutedLog muted;
    for (const LooksCase& c : cases) {
        TextBoard board = Crossing();
        for (auto [order, spot] : c.laid) board.Lay(order, spot);
        std::vector<BoardPlay::Look> looks = BoardPlay(board).Looks();
        // Stops the test on a differing count, since the loop below indexes both lists together.
        ASSERT_EQ(looks.size(), c.looks.size()) << c.name;
        for (size_t i = 0; i < looks.size(); ++i) {
            EXPECT_EQ(looks[i].tile, c.looks[i].tile) << c.name;
            EXPECT_EQ(looks[i].wrong, c.looks[i].wrong) << c.name << ", tile " << looks[i].tile;
        }
    }
}

TEST(BoardPlay, AWrongTileIsOneLyingOnASpotOfAnotherSolution) {
    TextBoard board = Crossing();
    BoardPlay play(board);
    EXPECT_FALSE(play.IsWrong(board.Tile(2))) << "a tile in the tray";
    board.Lay(2, {0, 2});
    // Tile 1 holds 2 and this spot's solution is 4. IsWrong reports it although (0, 0) is still
    // empty and the column incomplete, where Looks would not yet show it wrong.
    board.Lay(1, {2, 0});
    EXPECT_FALSE(play.IsWrong(board.Tile(2)));
    EXPECT_TRUE(play.IsWrong(board.Tile(1)));
}

struct SolvedCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, engine::Vector2>> laid;
    bool solved;
};

TEST(BoardPlay, TheBoardIsSolvedByAnyArrangementThatHoldsAndNeverWithAnEmptySpot) {
    const std::vector<std::string> row{"[2] + [3] = 5"};
    // Here the equations decide, not the solution: swapped, the row gives 3 + 2 = 5 and counts as
    // solved. On the crossing board the same swap makes the column 3 * 4 = 12 instead of 8, so it
    // fails.
    const SolvedCase cases[] = {
        {"the solution", row, {{1, {0, 0}}, {2, {0, 2}}}, true},
        {"another arrangement that holds", row, {{2, {0, 0}}, {1, {0, 2}}}, true},
        {"one spot empty", row, {{1, {0, 0}}}, false},
        {"nothing placed", row, {}, false},
        {"the crossing solution", kCrossing, {{1, {0, 0}}, {2, {0, 2}}, {3, {2, 0}}}, true},
        {"the row holds, the column does not", kCrossing, {{2, {0, 0}}, {1, {0, 2}}, {3, {2, 0}}}, false},
    };
    for (const SolvedCase& c : cases) {
        TextBoard board(c.rows);
        for (auto [order, spot] : c.laid) board.Lay(order, spot);
        EXPECT_EQ(BoardPlay(board).IsSolved(), c.solved) << c.name;
    }
}

}  // namespace
