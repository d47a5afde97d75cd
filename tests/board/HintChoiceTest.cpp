/*
 * Checks which tiles a hint may move and which spot it sends one to, on a small board drawn as
 * text, without a game scene. The tests lay tiles by hand, then ask HintChoice::Choose for the
 * candidates or HintChoice::Target for the spot. Tiles are counted in two ways here: Lay and
 * TargetCase use the creation order from 1, while the candidates and the can-move predicate use
 * indices from 0, so t1 is index 0.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TextBoard.h"
#include "board/HintChoice.h"

namespace {

// 7 + 7 = 14 along the top and 7 * 2 = 14 down the left: three spots of 7, so tiles of a number
// can go to more than one spot. Tiles in board order: t1 = 7 at (0, 0), t2 = 7 at (0, 2),
// t3 = 2 at (2, 0).
TextBoard Sevens() { return TextBoard({"[7] + [7] = 14", "* . . . .", "[2] . . . .", "= . . . .", "14 . . . ."}); }

HintChoice::CanMove Every() {
    return [](int) { return true; };
}

TEST(HintChoice, TheCandidatesAreTheTrayTilesThatCanMove) {
    TextBoard board = Sevens();
    board.Lay(2, {0, 0});
    HintChoice::Candidates candidates = HintChoice::Choose(board, Every());
    EXPECT_EQ(candidates.tiles, (std::vector<int>{0, 2}));
    EXPECT_FALSE(candidates.movesWrongTile);
    // A tile flying back to the tray is no candidate, and is not taken for a placed one either.
    candidates = HintChoice::Choose(board, [](int tile) { return tile != 0; });
    // t2 is placed and index 0 is barred, which leaves t3, index 2.
    EXPECT_EQ(candidates.tiles, std::vector<int>{2});
    candidates = HintChoice::Choose(board, [](int) { return false; });
    EXPECT_TRUE(candidates.tiles.empty());
    EXPECT_FALSE(candidates.movesWrongTile);
}

TEST(HintChoice, WithEveryTilePlacedTheCandidatesAreTheWrongOnesAndNoneWhenAllAreRight) {
    TextBoard board = Sevens();
    // t1 is right, while t2 = 7 lies where a 2 belongs and t3 = 2 where a 7 belongs, so indices 1
    // and 2 are wrong.
    board.Lay(1, {0, 2});
    board.Lay(2, {2, 0});
    board.Lay(3, {0, 0});
    HintChoice::Candidates candidates = HintChoice::Choose(board, Every());
    EXPECT_EQ(candidates.tiles, (std::vector<int>{1, 2}));
    EXPECT_TRUE(candidates.movesWrongTile);

    TextBoard right = Sevens();
    // The two sevens lie the other way round from board order and still count as right: the number
    // decides, not the tile.
    right.Lay(1, {0, 2});
    right.Lay(2, {0, 0});
    right.Lay(3, {2, 0});
    candidates = HintChoice::Choose(right, Every());
    EXPECT_TRUE(candidates.tiles.empty());
    // The flag is set even with no candidates: it goes with the tray being empty, not with a wrong
    // tile having been found.
    EXPECT_TRUE(candidates.movesWrongTile);
}

struct TargetCase {
    const char* name;
    std::vector<std::pair<int, engine::Vector2>> laid;
    int tile;  // creation order
    std::optional<engine::Vector2> target;
};

TEST(HintChoice, TheTargetIsTheFirstSpotOfTheNumberThatDoesNotHoldItAlready) {
    const TargetCase cases[] = {
        {"the first spot in board order", {}, 2, engine::Vector2(0, 0)},
        {"past a spot holding the same number", {{1, {0, 0}}}, 2, engine::Vector2(0, 2)},
        {"onto a spot holding another number", {{3, {0, 0}}}, 1, engine::Vector2(0, 0)},
        {"not the spot the tile lies on", {{1, {0, 0}}}, 1, engine::Vector2(0, 2)},
        {"a wrong two to its spot, which a seven holds", {{3, {0, 0}}, {1, {2, 0}}, {2, {0, 2}}}, 3, engine::Vector2(2, 0)},
        {"a wrong seven to the first seven's spot, which a two holds", {{3, {0, 0}}, {1, {2, 0}}, {2, {0, 2}}}, 1,
         engine::Vector2(0, 0)},
        {"none when every spot of the number holds it", {{1, {0, 0}}, {2, {0, 2}}}, 2, std::nullopt},
    };
    for (const TargetCase& c : cases) {
        TextBoard board = Sevens();
        for (auto [order, spot] : c.laid) board.Lay(order, spot);
        EXPECT_EQ(HintChoice::Target(board, board.Tile(c.tile)), c.target) << c.name;
    }
}

}  // namespace
