/*
 * Boots once per test and then, for each theme, drives an endless run from a filled board to its
 * game over and opens a quiz, taking a shot at each stage. The theme's name ends each shot's name,
 * which keeps the two passes apart.
 */
#include <gtest/gtest.h>

#include "modes/QuizController.h"
#include "support/ScreenshotTest.h"

namespace {

// The endless heads-up panel, its life and game-over panels and the quiz, in both themes.
class ModesScreenshotTest : public ScreenshotTest {
protected:
    ModesScreenshotTest() : ScreenshotTest("modes") {}

};

TEST_P(ModesScreenshotTest, TheEndlessBoardItsPanelsAndTheQuizInBothThemes) {
    Boot();
    for (ColorThemeName theme : {ColorThemeName::Light, ColorThemeName::Dark}) {
        State().ChangeColorTheme(theme);
        std::string name = theme == ColorThemeName::Light ? "light" : "dark";
        StartEndlessWithTwoNumbers();
        PlaceEveryTile(true);
        automation.Seconds(0.6);
        Shot("endless-" + name);
        Tap("Game/Canvas/SafeArea/Answer");
        automation.Seconds(1.6);
        Shot("life-" + name);
        // The first life went above, so the count starts at 2; the third loss brings the game-over
        // panel.
        for (int loss = 2; loss <= 3; ++loss) {
            Tap("Game/Endless/LifeLost/Card/Continue");
            Tap("Game/Canvas/SafeArea/Answer");
            automation.Seconds(1.6);
        }
        Shot("gameover-" + name);

        StartGame(GameType::Quiz);
        // Set once the quiz is running, so that the hint tapped next can be paid for.
        Data().currency[Currency::Hints] = 3;
        Tap("Game/Canvas/SafeArea/TopBar/Hint");
        automation.Seconds(0.3);
        Shot("quiz-" + name);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ModesScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
