#include <gtest/gtest.h>

#include <string>

#include "support/ScreenshotTest.h"

namespace {

const std::string kPage = "Game/GameWin/CoinsPage";

// The end screen in both themes: the result panel, the coins page before and after a claim.
class GameWinScreenshotTest : public ScreenshotTest {
protected:
    GameWinScreenshotTest() : ScreenshotTest("win") {}

    // The game plays undrawn between the shots, which keeps the large size quick.
    engine::PixelImage Look(const std::string& what) {
        engine::CanvasSystem::SetRenderer(&target->GetRenderer());
        engine::PixelImage image = Shot(what);
        engine::CanvasSystem::SetRenderer(nullptr);
        return image;
    }
    // The colour of a button's face just inside its left edge, clear of its label.
    engine::Color FaceOf(const engine::PixelImage& image, const std::string& button) {
        const engine::Rect rect = engine::AutomationDriver::ScreenRect(*automation.Find(button));
        const float toReference = 1080.0f / static_cast<float>(GetParam().width);
        return At(image, (rect.x + 12) * toReference, rect.Center().y * toReference);
    }
    void Shots(const std::string& theme, const char* card, const char* background, const char* secondary) {
        engine::CanvasSystem::SetRenderer(nullptr);
        WinByTaps();
        engine::PixelImage result = Look(theme + "-result");
        ExpectNear(At(result, 20, 20), background, "the cover of the board");
        ExpectNear(At(result, 960, 960), card, "the result card beside the preview");

        Tap("Game/GameWin/WinPanel/Card/Buttons/Next");
        automation.Seconds(3);
        engine::PixelImage page = Look(theme + "-coins");
        ExpectNear(At(page, 20, 20), background, "the coins page");
        Tap(kPage + "/SafeArea/Buttons/Claim");
        automation.Seconds(1.1);
        Tap("DontDestroyOnLoad/Advertisement/Close");
        automation.Seconds(0.8);
        Look(theme + "-claimed");
        automation.Seconds(3);
        engine::PixelImage after = Look(theme + "-after-coins");
        ExpectNear(FaceOf(after, "Game/GameWin/WinPanel/Card/Buttons/MainMenu"), secondary,
                   "the Main menu button stands off the card");
    }
};

TEST_P(GameWinScreenshotTest, TheResultPanelAndTheCoinsPageInBothThemes) {
    // A short ad: the shots are of the page, not of the ad.
    UseSettings(R"({"DesktopAdsSdk": {"rewardedSeconds": 1}})");
    Boot();
    StartFromMenu("Easy");
    Shots("light", "#FFFFFF", "#F4F6FB", "#FFFFFF");
    State().ChangeColorTheme(ColorThemeName::Dark);
    engine::SceneManager::LoadScene("MainMenu");
    automation.Frames(3);
    CloseMedals();
    StartFromMenu("Easy");
    Shots("dark", "#1E2638", "#121826", "#2E3852");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, GameWinScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
