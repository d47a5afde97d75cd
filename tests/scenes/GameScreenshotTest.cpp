#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/ScreenshotTest.h"

namespace {

// The game drawn by the software renderer at the phone sizes the game must read well at.
class GameScreenshotTest : public ScreenshotTest {
protected:
    GameScreenshotTest() : ScreenshotTest("game") {}
    // The pixels of a rectangle of the reference area, corners included, whose colour is not `colour`.
    static int PixelsOtherThan(const engine::PixelImage& image, engine::Rect area, engine::Color colour) {
        int others = 0;
        for (float y = area.y; y <= area.y + area.height; y += 1)
            for (float x = area.x; x <= area.x + area.width; x += 1) {
                engine::Color c = At(image, x, y);
                bool same = std::abs(c.r - colour.r) < 0.01f && std::abs(c.g - colour.g) < 0.01f &&
                            std::abs(c.b - colour.b) < 0.01f;
                others += !same;
            }
        return others;
    }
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
    // The result card is white on the plain cover that hides the board, beside the board's preview.
    EXPECT_GT(At(solved, 960, 960).g, 0.95f);
}

// A dialog opened while the game is paused hides the pause card: the restart prompt (whose opening
// pauses the game) and the result card (the win pauses it too).
TEST_P(GameScreenshotTest, TheRestartPromptAndTheSolvedCardHideThePauseCard) {
    Boot();
    StartFromMenu("Easy");
    // A band of the pause card, with its title, above the smaller cards and their shadows.
    const engine::Rect pauseCardTop{165, 585, 750, 65};
    const engine::Color background = engine::Color::Hex("#F4F6FB");
    Tap("Game/Canvas/SafeArea/TopBar/Restart");
    ASSERT_TRUE(automation.Find("Game/Overlay/Paused")->activeInHierarchy());
    EXPECT_EQ(PixelsOtherThan(Shot("restart"), pauseCardTop, background), 0);
    Tap("Game/Overlay/RestartPrompt/Card/No");
    EXPECT_FALSE(automation.Find("Game/Overlay/Paused")->activeInHierarchy());
    EXPECT_FALSE(Game()->gameTimerController->isPaused);

    for (engine::Vector2 spot : HiddenSpots()) {
        Tap(SpotPath(spot));
        Tap(TilePath(*RightTileFor(spot)));
    }
    automation.Seconds(0.6);
    ASSERT_TRUE(Solved());
    ASSERT_TRUE(automation.Find("Game/Overlay/Paused")->activeInHierarchy());
    // The pause card's title band, on the plain result card between its rows and the preview.
    const engine::Rect pauseTitle{165, 630, 750, 60};
    EXPECT_EQ(PixelsOtherThan(Shot("solved-over-pause"), pauseTitle, engine::Color::Hex("#FFFFFF")), 0);
}

// The highlight of a spot is a ring just outside its cell: it shows round the selected spot, and
// round the spot a held tile would drop on.
TEST_P(GameScreenshotTest, TheSelectionRingAndTheDropTargetShowRoundTheirSpot) {
    Boot();
    // The smallest layout: its cells are wider than a held tile, which leaves the ring in sight.
    State().savedMapIndex = CurrentMapSettings{0};
    StartFromMenu("Easy");
    std::vector<engine::Vector2> spots = HiddenSpots();
    ASSERT_GE(spots.size(), 2u);
    const engine::Color accent = engine::Color::Hex("#3D7BFD");
    // The middles of the ring's top and left sides, 4 units outside the cell: the neighbours
    // below and right of a spot are drawn after it and may cover the other two.
    auto ringShown = [this, &accent](const engine::PixelImage& image, engine::Vector2 spot) {
        engine::Rect cell = engine::AutomationDriver::ScreenRect(*automation.Find(SpotPath(spot)));
        float toReference = 1080.0f / static_cast<float>(GetParam().width);
        engine::Vector2 centre = cell.Center() * toReference;
        float top = cell.y * toReference - 4, left = cell.x * toReference - 4;
        int shown = 0;
        for (engine::Color c : {At(image, centre.x, top), At(image, left, centre.y)})
            shown += std::abs(c.r - accent.r) < 0.05f && std::abs(c.g - accent.g) < 0.05f && std::abs(c.b - accent.b) < 0.05f;
        return shown == 2;
    };
    ASSERT_FALSE(ringShown(Shot("unselected"), spots[0]));

    Tap(SpotPath(spots[0]));
    ASSERT_TRUE(Game()->FindCell(spots[0])->cellController->IsSelectionShown());
    EXPECT_TRUE(ringShown(Shot("selected"), spots[0])) << "no ring round the selected spot";

    // A tile held midway over the other spot: pressed with no spot selected (else the press
    // would place it), dragged there, not released.
    Tap(SpotPath(spots[0]));
    HiddenCell& tile = *Game()->hiddenCells.front();
    engine::Vector2 from = engine::AutomationDriver::ScreenRect(*tile.cellSlot).Center();
    engine::Vector2 to = engine::AutomationDriver::ScreenRect(*automation.Find(SpotPath(spots[1]))).Center();
    engine::EventSystem::PointerMove(from);
    engine::EventSystem::PointerDown(from);
    automation.Frames(1);
    for (int i = 1; i <= 6; ++i) {
        engine::EventSystem::PointerMove(from + (to - from) * (static_cast<float>(i) / 6));
        automation.Frames(1);
    }
    automation.Seconds(0.2);
    ASSERT_TRUE(Game()->FindCell(spots[1])->cellController->IsSelectionShown()) << "no drop target";
    engine::PixelImage held = Shot("held");
    EXPECT_FALSE(ringShown(held, spots[0]));
    EXPECT_TRUE(ringShown(held, spots[1])) << "no ring round the drop target";
    engine::EventSystem::PointerUp(to);
    automation.Frames(1);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, GameScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
