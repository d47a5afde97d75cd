#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/LanguageController.h"
#include "engine/Localization.h"
#include "support/ReadableTexts.h"
#include "support/ScreenshotTest.h"

namespace {

// Every onboarding page and tutorial step in both themes and every language, drawn by the software
// renderer at the phone sizes: each shown text fits its rectangle and overlaps no other shown text
// of its canvas.
class OnboardingScreenshotTest : public ScreenshotTest {
protected:
    OnboardingScreenshotTest() : ScreenshotTest("onboarding") {}

    void Open() {
        engine::SceneManager::LoadScene("Onboarding");
        automation.Frames(2);
        ASSERT_NE(engine::SceneManager::GetSceneByName("Onboarding"), nullptr);
    }
    // The pages and steps in order, `look` called on each once it has settled.
    void WalkThrough(const std::function<void(const std::string&)>& look) {
        Open();
        look("welcome");
        Tap("Onboarding/Canvas/SafeArea/Welcome/Next");
        automation.Seconds(1.1);
        look("step1");
        Tap("Onboarding/Tutorial/SafeArea/Board/Cell_0_2");
        automation.Seconds(1.1);
        look("step2");
        Tap("Onboarding/Tutorial/SafeArea/Tray/Slot1/Tile");
        automation.Seconds(1.1);
        look("step3");
        Drag("Onboarding/Tutorial/SafeArea/Tray/Slot2/Tile", "Onboarding/Tutorial/SafeArea/Board/Cell_0_4");
        automation.Seconds(2);
        look("done");
        Tap("Onboarding/Tutorial/SafeArea/Next");
        look("modes");
    }
    void ExpectReadable(const std::string& what) { ::ExpectReadable(automation, "Onboarding/", what); }
};

TEST_P(OnboardingScreenshotTest, EveryPageAndStepInBothThemes) {
    Boot();
    automation.Seconds(2.1);  // the sign-in's note at the top is gone
    for (ColorThemeName theme : {ColorThemeName::Light, ColorThemeName::Dark}) {
        State().ChangeColorTheme(theme);
        const bool light = theme == ColorThemeName::Light;
        const std::string name = light ? "light" : "dark";
        WalkThrough([&](const std::string& stage) {
            ExpectReadable(name + " " + stage);
            engine::PixelImage shot = Shot(name + "-" + stage);
            ExpectNear(At(shot, 20, 20), light ? "#F4F6FB" : "#121826", name + " " + stage + ": the background");
            if (stage == "modes") ExpectNear(At(shot, 540, 960 - 440 + 90), light ? "#FFFFFF" : "#1E2638", "a mode's panel");
            if (stage == "done") ExpectNear(At(shot, 540, 960 + 430 + 150), light ? "#FFFFFF" : "#1E2638", "the panel");
        });
    }
}

TEST_P(OnboardingScreenshotTest, EveryPageAndStepInEveryLanguage) {
    Boot();
    automation.Seconds(2.1);
    for (const engine::Locale& locale : engine::DefaultLocales()) {
        LanguageController::Instance().ChangeLocale(locale);
        WalkThrough([&](const std::string& stage) {
            ExpectReadable(locale.code + " " + stage);
            Shot(locale.code + "-" + stage);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, OnboardingScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
