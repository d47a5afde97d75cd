#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "support/ScreenshotTest.h"

namespace {

// The menu's two pages (the second the calendar), the trophy room, the achievements list, a medal presentation and the statistics
// page at the phone sizes, in both themes, over a save with some of everything.
class ProgressionScreenshotTest : public ScreenshotTest {
protected:
    ProgressionScreenshotTest() : ScreenshotTest("progression") {}
    void SetUp() override {
        ScreenshotTest::SetUp();
        UseSettings(R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "2025-03-14T12:00:00+01:00"}})");
    }
    void Open(const std::string& button, const std::string& what) {
        Tap("MainMenu/Canvas/SafeArea/Pages/Page0/" + button);
        automation.Seconds(1);
        Shot(what);
    }
};

TEST_P(ProgressionScreenshotTest, EveryScreenInBothThemes) {
    Boot();
    automation.Seconds(2.1);  // the sign-in's note at the top is gone
    for (const auto& [theme, name] : {std::pair{ColorThemeName::Light, "light"}, std::pair{ColorThemeName::Dark, "dark"}}) {
        const std::string suffix = std::string("-") + name;
        State().ChangeColorTheme(theme);
        Data().allStatistics[Difficulty::Easy] = {8, 3, true, 65, 231};
        Data().monthDailyGames = {2025, 3, false, {1, 2, 3, 5, 8, 9, 10, 12}};
        Data().allTrophies = {{2024, 11}, {2025, 2}};
        Data().achievements = {};
        engine::SceneManager::LoadScene("MainMenu");
        automation.Seconds(2);
        engine::PixelImage medal = Shot("medal" + suffix);
        // The medal's disc in its bronze at the middle of the stage.
        engine::Color bronze = At(medal, 540 + 40, 960 - 240 + 69 + 40);
        EXPECT_GT(bronze.r, 0.6f);
        EXPECT_LT(bronze.b, 0.5f);
        // The second medal fades in when the first has gone.
        CloseOnTop("AchievementShow/Canvas/SafeArea/Continue");
        automation.Seconds(0.5);
        CloseOnTop("AchievementShow/Canvas/SafeArea/Continue");

        Shot("menu" + suffix);
        Tap("MainMenu/Canvas/SafeArea/Tabs/Tab1");
        Shot("calendar" + suffix);
        Tap("MainMenu/Canvas/SafeArea/Tabs/Tab0");
        Open("Trophies", "trophies" + suffix);
        CloseOnTop("Trophies/Canvas/SafeArea/TitleBar/Close");
        Open("Achievements", "achievements" + suffix);
        CloseOnTop("Achievements/Canvas/SafeArea/TitleBar/Close");
        Open("Statistics", "statistics" + suffix);
        Tap("Statistics/Canvas/SafeArea/Reset");
        Shot("reset-question" + suffix);
        Tap("Statistics/Canvas/ResetQuestion/Card/No");
        CloseOnTop("Statistics/Canvas/SafeArea/TitleBar/Close");
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ProgressionScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
