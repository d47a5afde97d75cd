/*
 * Takes four pictures of the developer panel at each phone size: over the light menu, the light
 * game, the dark game and the dark menu. One panel is set up on the booted scene and then found
 * under DontDestroyOnLoad, so the taps before and after each scene change reach the same object.
 */
#include <gtest/gtest.h>

#include "devtools/DevelopmentMode.h"
#include "engine/Scene.h"
#include "scenes/GameScenes.h"
#include "support/ScreenshotTest.h"

namespace {

// The developer panel over the menu and over a game, in both themes.
class DeveloperPanelScreenshotTest : public ScreenshotTest {
protected:
    DeveloperPanelScreenshotTest() : ScreenshotTest("developer-panel") {}
};

TEST_P(DeveloperPanelScreenshotTest, OverTheMenuAndOverAGameInBothThemes) {
    Boot();
    automation.Seconds(2.1);  // the sign-in's note at the top is gone
    auto& mode = engine::SceneManager::GetActiveScene()->CreateRoot("Entry").AddComponent<DevelopmentMode>();
    mode.panelTemplate = scenes::BuildDevelopmentPanel;
    mode.Init();
    automation.Frames(2);
    const std::string panel = "DontDestroyOnLoad/DevelopmentPanel/SafeArea/";
    const std::string sections = panel + "Panel/Sections/Content/";
    Tap(sections + "HiddenShare/Header");
    Shot("light-menu");
    Tap(panel + "Button");
    StartFromMenu("Easy");
    Tap(panel + "Button");
    Tap(sections + "DeveloperMenu/Header");
    Tap(sections + "Currencies/Header");
    Shot("light-game");

    // The theme changes while the game and the panel already stand, so this shot depends on both
    // recolouring in place.
    State().ChangeColorTheme(ColorThemeName::Dark);
    automation.Frames(2);
    Shot("dark-game");
    Tap(panel + "Button");
    automation.KeyBack();
    automation.Seconds(0.5);
    CloseMedals();
    Tap(panel + "Button");
    Tap(sections + "DeveloperMenu/Header");
    Tap(sections + "Log/Header");
    Tap(sections + "Log/Content/Send");
    Shot("dark-menu");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, DeveloperPanelScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
