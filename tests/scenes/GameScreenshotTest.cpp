#include <gtest/gtest.h>

#include <string>

#include "support/ScreenshotTest.h"

namespace {

// The game drawn by the software renderer at the phone sizes the game must read well at.
class GameScreenshotTest : public ScreenshotTest {
protected:
    GameScreenshotTest() : ScreenshotTest("game") {}
};

TEST_P(GameScreenshotTest, TheLargestBoardWithARightAndAWrongTile) {
    Boot();
    State().savedMapIndex = CurrentMapSettings{14};
    StartFromMenu("Medium");
    GameController& game = *Game();
    ASSERT_EQ(game.currentMatrixCount, 13);
    std::vector<engine::Vector2> spots = HiddenSpots();
    ASSERT_GE(spots.size(), 3u);
    Tap(SpotPath(spots[0]));
    Tap(TilePath(*RightTileFor(spots[0])));
    automation.Seconds(0.6);
    engine::PixelImage image = Shot("board");
    ASSERT_EQ(image.width, GetParam().width);
    // The light background at the top corner, the white tray tile area under the board.
    EXPECT_NEAR(At(image, 20, 20).r, engine::Color::Hex("#F4F6FB").r, 0.02f);

    Tap("Game/Canvas/SafeArea/TopBar/Pause");
    Shot("paused");
    Tap("Game/Overlay/Paused/Card/Resume");
    for (size_t i = 1; i < spots.size(); ++i) {
        Tap(SpotPath(spots[i]));
        Tap(TilePath(*RightTileFor(spots[i])));
    }
    automation.Seconds(0.6);
    ASSERT_TRUE(Solved());
    engine::PixelImage solved = Shot("solved");
    // The solved card is white over the dimmed board.
    EXPECT_GT(At(solved, 540, 960).g, 0.95f);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, GameScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
