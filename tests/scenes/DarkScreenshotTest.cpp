#include <gtest/gtest.h>

#include <string>

#include "support/ScreenshotTest.h"

namespace {

// Every screen in the dark theme, each scene built after the switch, drawn by the software
// renderer at the phone sizes.
class DarkScreenshotTest : public ScreenshotTest {
protected:
    DarkScreenshotTest() : ScreenshotTest("dark") {}

    void Open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        automation.Frames(3);
        ASSERT_NE(engine::SceneManager::GetSceneByName(scene), nullptr);
    }
};

TEST_P(DarkScreenshotTest, TheWelcomePageTheMenuAndAGameFromBoardToSolved) {
    Boot();
    automation.Seconds(2.1);  // the sign-in's note at the top is gone
    State().ChangeColorTheme(ColorThemeName::Dark);
    Open("Onboarding");
    engine::PixelImage welcome = Shot("welcome");
    ExpectNear(At(welcome, 20, 20), "#121826", "the welcome page's background");

    Open("MainMenu");
    engine::PixelImage menu = Shot("menu");
    ExpectNear(At(menu, 20, 20), "#121826", "the menu's background at the top corner");
    ExpectNear(At(menu, 540 - 330, 960 + 114), "#2E3852", "the endless button, a step lighter than the panels");

    // The largest board, a wrong tile on one spot whose line is otherwise complete, right tiles
    // everywhere else but one spot that shares no line with it.
    State().savedMapIndex = CurrentMapSettings{12};
    StartFromMenu("Medium");
    std::vector<engine::Vector2> spots = HiddenSpots();
    const engine::Vector2 wrongSpot = spots.front();
    engine::Vector2 openSpot{-1, -1};
    for (engine::Vector2 spot : spots)
        if (spot.x != wrongSpot.x && spot.y != wrongSpot.y && Game()->FindCell(spot)->text != Game()->FindCell(wrongSpot)->text) {
            openSpot = spot;
            break;
        }
    ASSERT_NE(openSpot.x, -1) << "no spot apart from the first with another number";
    HiddenCell& misplaced = *RightTileFor(openSpot);
    Tap(SpotPath(wrongSpot));
    Tap(TilePath(misplaced));
    for (engine::Vector2 spot : spots) {
        if (spot == wrongSpot || spot == openSpot) continue;
        Tap(SpotPath(spot));
        Tap(TilePath(*RightTileFor(spot)));
    }
    automation.Seconds(0.6);
    engine::PixelImage board = Shot("board");
    ExpectNear(At(board, 20, 20), "#121826", "the game's background at the top corner");
    const engine::Rect wrong = engine::AutomationDriver::ScreenRect(*automation.Find(SpotPath(wrongSpot)));
    const float toReference = 1080.0f / static_cast<float>(GetParam().width);
    ExpectNear(At(board, wrong.Center().x * toReference, (wrong.y + 3) * toReference), "#E5484D", "the wrong tile");

    Tap("Game/Canvas/SafeArea/TopBar/Pause");
    engine::PixelImage paused = Shot("paused");
    ExpectNear(At(paused, 540, 960 - 380 + 20), "#1E2638", "the pause card");
    Tap("Game/Overlay/Paused/Card/Resume");

    // Dragged off the board, the wrong tile goes back to the tray.
    DragTile(misplaced, {-20, -20});
    automation.Seconds(0.6);
    Tap(SpotPath(wrongSpot));
    Tap(TilePath(*RightTileFor(wrongSpot)));
    Tap(SpotPath(openSpot));
    Tap(TilePath(*RightTileFor(openSpot)));
    automation.Seconds(0.6);
    ASSERT_TRUE(Solved());
    engine::PixelImage solved = Shot("solved");
    ExpectNear(At(solved, 20, 20), "#121826", "the cover under the solved card");
    ExpectNear(At(solved, 960, 960), "#1E2638", "the result card beside the board's preview");
}

TEST_P(DarkScreenshotTest, TheLeaderboardAndTheRegionScreen) {
    Boot();
    automation.Seconds(2.1);  // the sign-in's note at the top is gone
    State().ChangeColorTheme(ColorThemeName::Dark);
    Open("MainMenu");
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Leaderboard");
    engine::PixelImage leaderboard = Shot("leaderboard");
    ExpectNear(At(leaderboard, 20, 20), "#121826", "the leaderboard's background");
    OpenOnTop("Leaderboard/Canvas/SafeArea/Region");
    engine::PixelImage region = Shot("region");
    ExpectNear(At(region, 20, 20), "#121826", "the region screen's background");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, DarkScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
