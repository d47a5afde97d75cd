/*
 * Walks one save through the game's screens, once in the light and once in the dark theme, and
 * checks the texts on each. Walk sets the route, Menu brings it back to a known starting point
 * between screens, and Look does the checking. Frames normally go through a renderer that only
 * measures; Look switches to the drawing one when a picture of a failure is wanted. The order
 * matters, as later screens rely on what earlier steps left, such as the endless run that the menu
 * offers to continue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/LanguageController.h"
#include "core/SceneLoader.h"
#include "support/MeasuringRenderer.h"
#include "support/ReadableTexts.h"
#include "support/ScreenshotTest.h"
#include "support/WithSettingsPage.h"

namespace {

// Every screen a player meets at the phone sizes (the onboarding walks its own), in both themes and
// one language per test: each shown text fits its rectangle and overlaps no other shown text of its canvas.
class ScreenWalkTest : public WithSettingsPage<ScreenshotTest> {
protected:
    ScreenWalkTest() : WithSettingsPage<ScreenshotTest>("walk") {}
    void SetUp() override {
        WithSettingsPage<ScreenshotTest>::SetUp();
        // Wraps the target's renderer, so it comes after the base set-up. The canvas system is
        // given a bare pointer while the fixture keeps ownership, so `measuring` must stay alive
        // as long as frames are run with it.
        measuring = std::make_unique<MeasuringRenderer>(target->GetRenderer());
        engine::CanvasSystem::SetRenderer(measuring.get());
        // The fixed day lies in the month of the daily games that Walk stores, March 2025.
        // One-second ads keep the walk short; the wait in Menu is matched to them.
        UseSettings(R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "2025-03-14T12:00:00+01:00"},
                        "DesktopAdsSdk": {"rewardedSeconds": 1, "interstitialSeconds": 1}})");
    }

    // Both themes run over the same save, so whatever the light pass uses up, such as the wheel's
    // spins and the medals, has to be given back before the dark pass needs it.
    void Walk(const std::string& code) {
        Boot();
        automation.Seconds(2.1);  // the sign-in's note at the top is gone
        Data().allStatistics[Difficulty::Easy] = {8, 3, true, 65, 231};
        Data().monthDailyGames = {2025, 3, false, {1, 2, 3, 5, 8, 9, 10, 12}};
        Data().allTrophies = {{2024, 11}, {2025, 2}};
        Data().endlessMaxScore = 1500;
        Data().currency[Currency::Coins] = 1250;
        for (const auto& [theme, name] : {std::pair{"ThemeLight", "light"}, std::pair{"ThemeDark", "dark"}}) {
            // The language and the theme are chosen on the settings page, as a player does.
            Menu();
            OpenPage();
            TapOn("Languages/" + code);
            TapOn(std::string("Theme/Choices/") + theme);
            // Without these two checks a choice that did not take effect would let the whole pass
            // test the wrong language or theme under the right name.
            ASSERT_EQ(LanguageController::Instance().GetCurrentLocale().code, code);
            ASSERT_EQ(State().IsCurrentThemeLight(), std::string(name) == "light");
            const std::string what = code + " " + name + " ";
            // Both of the wheel's spins are to be had again.
            Data().nextFreeSpinTime.reset();
            Data().nextAdSpinTime.reset();
            Menu();
            Look("MainMenu/", what + "menu");
            Tap("MainMenu/Canvas/SafeArea/Tabs/Tab1");
            automation.Seconds(0.5);
            Look("MainMenu/", what + "calendar");
            Tap("MainMenu/Canvas/SafeArea/Tabs/Tab2");
            automation.Seconds(0.5);
            Look("MainMenu/", what + "settings");
            Tap("MainMenu/Canvas/SafeArea/Tabs/Tab0");
            automation.Seconds(0.5);

            OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/NewGame");
            Look("SelectDifficulty/", what + "difficulty");
            Tap("SelectDifficulty/Canvas/Difficulty/Card/Easy");
            automation.Seconds(1);
            ASSERT_NE(Game(), nullptr) << "no game scene";
            Look("Game/", what + "game");
            Tap("Game/Canvas/SafeArea/TopBar/Pause");
            automation.Seconds(0.5);
            Look("Game/", what + "pause");
            Tap("Game/Overlay/Paused/Card/Settings");
            automation.Seconds(0.5);
            Look("Game/", what + "game settings");
            Tap("Game/Overlay/GameSettings/Card/Resume");
            automation.Seconds(0.5);
            Tap("Game/Canvas/SafeArea/TopBar/Restart");
            automation.Seconds(0.5);
            Look("Game/", what + "restart question");
            Tap("Game/Overlay/RestartPrompt/Card/No");
            automation.Seconds(0.5);
            // The pause panel may still be up after the question is answered with No, so it is
            // resumed only if it shows; the game must be free before it can be won by taps. The
            // panel is found even while hidden, hence the look at whether it is active.
            if (automation.Find("Game/Overlay/Paused")->activeInHierarchy()) Tap("Game/Overlay/Paused/Card/Resume");
            automation.Seconds(0.5);
            WinByTaps();
            Look("Game/", what + "result");
            Tap("Game/GameWin/WinPanel/Card/Buttons/Next");
            automation.Seconds(3);
            Look("Game/", what + "coins");

            StartEndlessWithTwoNumbers();
            PlaceEveryTile(true);
            automation.Seconds(0.6);
            Look("Game/", what + "endless");
            Tap("Game/Canvas/SafeArea/Answer");
            automation.Seconds(1.6);
            Look("Game/", what + "life lost");
            // One life is already lost, so two more rounds reach the game over. Each loss has to
            // be continued from its card before the next answer can be given.
            for (int loss = 2; loss <= 3; ++loss) {
                Tap("Game/Endless/LifeLost/Card/Continue");
                Tap("Game/Canvas/SafeArea/Answer");
                automation.Seconds(1.6);
            }
            Look("Game/", what + "game over");
            // A run left at its game-over panel still counts as unfinished, so the Endless button
            // now brings up the offer to continue it.
            Menu();
            Tap("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Endless");
            ASSERT_TRUE(automation.Find("MainMenu/Canvas/EndlessGame")->activeSelf()) << "the unfinished run is not offered";
            Look("MainMenu/", what + "unfinished run");
            StartGame(GameType::Quiz);
            Data().currency[Currency::Hints] = 3;
            Tap("Game/Canvas/SafeArea/TopBar/Hint");
            automation.Seconds(0.3);
            Look("Game/", what + "quiz");

            // With no achievements recorded, the wins in the save earn their medal again when the
            // menu opens, in the second pass as in the first.
            Data().achievements = {};
            engine::SceneManager::LoadScene("MainMenu");
            automation.Seconds(2);
            ASSERT_NE(engine::SceneManager::GetSceneByName("AchievementShow"), nullptr) << "no medal shown";
            Look("AchievementShow/", what + "medal");

            for (const char* scene : {"Shop", "WheelOfFortune", "RateUs", "Leaderboard", "Region", "Trophies", "Achievements", "Statistics"}) {
                // Back to the menu before each scene, so that the one looked at before is gone and
                // nothing of it lies beneath the next.
                Menu();
                SceneLoader::Instance().OpenOnTopOnce(scene);
                automation.Seconds(1);
                ASSERT_NE(engine::SceneManager::GetSceneByName(scene), nullptr) << scene << " did not open";
                Look(std::string(scene) + "/", what + scene);
                // Turned into a string because == on two char pointers would compare addresses and
                // not the text.
                if (std::string(scene) == "Statistics") {
                    Tap("Statistics/Canvas/SafeArea/Reset");
                    Look("Statistics/", what + "reset question");
                }
                if (std::string(scene) == "WheelOfFortune") SpinTheWheel(what);
            }
        }
    }
    // A free spin and its prize, then an ad spin and the notice that the next one must wait.
    void SpinTheWheel(const std::string& what) {
        // Needs the free spin that Walk made available again; the wait lets the wheel come to rest
        // and show its prize before the texts are checked.
        Tap("WheelOfFortune/Canvas/SafeArea/Spin/FreeSpin");
        automation.Seconds(5.5);
        Look("WheelOfFortune/", what + "wheel prize");
        SpinForAdsUntilTooEarly();
        Look("WheelOfFortune/", what + "wheel too early");
        Tap("WheelOfFortune/Canvas/TooEarly/Card/Button");
    }
    // The menu alone, its medals closed.
    void Menu() {
        // Loaded even if the menu is already up, which drops any scene or panel left open on top
        // of it.
        engine::SceneManager::LoadScene("MainMenu");
        automation.Seconds(1);
        CloseMedals();
        // Now and then the menu opens with an interstitial: it is watched to its end and closed.
        if (engine::GameObject* ad = automation.Find("DontDestroyOnLoad/Advertisement"); ad && ad->activeInHierarchy()) {
            // Just longer than the interstitialSeconds of 1 in SetUp; if that setting grows, this
            // wait must grow with it, or the ad is not yet over when Close is tapped.
            automation.Seconds(1.1);
            Tap("DontDestroyOnLoad/Advertisement/Close");
        }
    }
    void Look(const std::string& root, const std::string& what) {
        ExpectReadable(automation, root, what);
        // HasFailure looks at the whole test so far, not just this screen: after the first failure
        // each further screen is drawn as well.
        if (!::testing::Test::HasFailure()) return;
        // The measuring renderer draws nothing, so the target's own one is put in for the shot and
        // taken out again straight after, which keeps the following frames cheap.
        engine::CanvasSystem::SetRenderer(&target->GetRenderer());
        Shot(what);
        engine::CanvasSystem::SetRenderer(measuring.get());
    }
    // Frames are laid out with the real font but not drawn; a failing screen is drawn for its shot.
    std::unique_ptr<MeasuringRenderer> measuring;
};

// The code picks the button under Languages/, is compared with the current locale and begins the
// name of each look, as in "en light menu".
TEST_P(ScreenWalkTest, English) { Walk("en"); }
TEST_P(ScreenWalkTest, German) { Walk("de"); }
TEST_P(ScreenWalkTest, French) { Walk("fr"); }
TEST_P(ScreenWalkTest, Portuguese) { Walk("pt"); }
TEST_P(ScreenWalkTest, Russian) { Walk("ru"); }
TEST_P(ScreenWalkTest, Spanish) { Walk("es"); }
TEST_P(ScreenWalkTest, Ukrainian) { Walk("uk"); }

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenWalkTest, kPhoneSizes, PhoneSizeName);

}  // namespace
