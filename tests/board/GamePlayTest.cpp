/*
 * Plays boards through taps and drags on the scene and checks that the results reach the tiles,
 * the game and the player's record. A test boots, enters a game, takes its targets from
 * HiddenSpots and pairs them with tiles. Simulated time has to pass after a move before the tile
 * counts as landed, because placing it starts a flight.
 */
#include <gtest/gtest.h>

#include "board/GameTimerController.h"
#include "support/GameSceneTest.h"

namespace {

class GamePlayTest : public GameSceneTest {};

TEST_F(GamePlayTest, AWholeGameIsWonByTaps) {
    Boot();
    StartFromMenu("Easy");
    GameController& game = *Game();
    // With no hidden cells the loop below would run zero times and prove nothing about taps.
    ASSERT_FALSE(game.hiddenCells.empty());
    EXPECT_EQ(Data().allStatistics[Difficulty::Easy].gamesStarted, 1);
    for (engine::Vector2 spot : HiddenSpots()) {
        HiddenCell* tile = RightTileFor(spot);
        ASSERT_NE(tile, nullptr);
        Tap(SpotPath(spot));
        Tap(TilePath(*tile));
        // Half a second outlasts the 0.25 s flight, so the checks see a landed tile.
        automation.Seconds(0.5);
        EXPECT_TRUE(tile->isPlaced);
        EXPECT_EQ(tile->placedPosition, spot);
    }
    EXPECT_TRUE(game.IsGuessNumbersRightTest());
    EXPECT_TRUE(Solved());
    // Either outcome of a win is accepted here: the saved record is gone, or it is still there but
    // marked as ended.
    ASSERT_TRUE(Data().currentGame == nullptr || Data().currentGame->isGameEnded);
    EXPECT_TRUE(State().currentGameSettings->isGameEnded);
    for (engine::Vector2 spot : HiddenSpots())
        EXPECT_EQ(game.FindCell(spot)->cellController->currentCellState, Cell::State::GuessNumber);
    // An answered spot takes no selection any more.
    CellController& first = *game.FindCell(HiddenSpots().front())->cellController;
    first.OnPointerDown();
    EXPECT_FALSE(first.IsSelectionShown());
}

TEST_F(GamePlayTest, ADailyWinLeavesTheSavedCasualGameToContinue) {
    Boot();
    StartFromMenu("Easy");
    // The pause makes the game save itself, which gives the daily game below a casual record it
    // must not touch.
    engine::Engine::Get().SendApplicationPause(true);
    std::shared_ptr<PlayerData::CurrentGame> saved = Data().currentGame;
    ASSERT_TRUE(saved);
    // The date and type are set before the load because the scene starts its game from them.
    State().dailyDateTime = engine::DateTime(2024, 3, 15);
    State().gameType = GameType::Daily;
    engine::SceneManager::LoadScene("Game");
    automation.Frames(2);
    automation.Seconds(0.6);
    for (engine::Vector2 spot : HiddenSpots()) {
        Tap(SpotPath(spot));
        Tap(TilePath(*RightTileFor(spot)));
    }
    ASSERT_TRUE(Solved());
    EXPECT_EQ(Data().monthDailyGames.completedDailys, std::vector<int>{15});
    // Comparing the pointers shows that the very same record is still held, not an equal copy.
    EXPECT_EQ(Data().currentGame, saved);
    EXPECT_FALSE(saved->isGameEnded);
}

// The lifted tile sits under the pointer, so the driver's drag from a tile to a spot lands there.
TEST_F(GamePlayTest, AWholeGameIsWonByDrags) {
    Boot();
    StartFromMenu("Hard");
    GameController& game = *Game();
    for (engine::Vector2 spot : HiddenSpots()) {
        HiddenCell* tile = RightTileFor(spot);
        ASSERT_NE(tile, nullptr);
        DragTile(*tile, spot);
        automation.Seconds(0.5);
        ASSERT_TRUE(tile->isPlaced) << "tile " << tile->number << " not placed by the drop";
        EXPECT_EQ(tile->placedPosition, spot);
    }
    EXPECT_TRUE(game.IsGuessNumbersRightTest());
    EXPECT_TRUE(Solved());
}

TEST_F(GamePlayTest, ATileDraggedWhileStillFlyingToItsSpotLandsWhereItIsDropped) {
    Boot();
    StartFromMenu("Hard");
    std::vector<engine::Vector2> spots = HiddenSpots();
    ASSERT_GE(spots.size(), 2u);
    engine::Vector2 first = spots.front(), last = spots.back();
    HiddenCell& tile = *Game()->hiddenCells.front();
    std::string error;
    ASSERT_TRUE(automation.Tap(SpotPath(first), error)) << error;
    ASSERT_TRUE(automation.Tap(TilePath(tile), error)) << error;
    // The spot is assigned at the tap, before the tile arrives, so the drag below has to replace
    // an assignment already made.
    ASSERT_EQ(tile.placedPosition, first);
    // Two frames into its 0.25 s flight it is picked up again and dropped on another spot.
    ASSERT_TRUE(automation.Drag(TileObjectPath(tile), SpotPath(last), error)) << error;
    automation.Seconds(0.6);
    ASSERT_TRUE(tile.isPlaced);
    EXPECT_EQ(tile.placedPosition, last);
    engine::Vector3 at = tile.cellSlot->transform().position();
    engine::Vector3 spot = automation.Find(SpotPath(last))->transform().position();
    // The slot must also stand on the last spot on screen, since a leftover first flight could
    // move it while placedPosition stayed right.
    EXPECT_NEAR(at.x, spot.x, 0.5f);
    EXPECT_NEAR(at.y, spot.y, 0.5f);
}

}  // namespace
