#include <gtest/gtest.h>

#include <string>

#include "services/AdsController.h"
#include "support/GameSceneTest.h"

namespace {

// The ads of the desktop stand-in in the whole game, played through the automation driver.
class AdsEndToEndTest : public GameSceneTest {
protected:
    // Null when no ad is up, so the tests use it both to wait for an ad and to see it gone.
    engine::GameObject* Ad() const { return automation.Find("DontDestroyOnLoad/Advertisement"); }
    // Reports whether the tap went through instead of failing the test. It is a real tap: when it
    // succeeds, the button is pressed.
    bool Reaches(const std::string& path) {
        std::string error;
        return automation.Tap(path, error);
    }
    // From a game back to the menu, through the pause panel.
    void BackToMenu() {
        // A failed ASSERT below ends only this helper, and the calling test goes on after it.
        Tap("Game/Canvas/SafeArea/TopBar/Pause");
        Tap("Game/Overlay/Paused/Card/Menu");
        automation.Frames(3);
        ASSERT_NE(engine::SceneManager::GetSceneByName("MainMenu"), nullptr);
    }
    int closed = 0, rewarded = 0;
};

TEST_F(AdsEndToEndTest, ARewardedAdWatchedToTheEndPaysOnceAndClosesOnce) {
    Boot();
    automation.Seconds(1);
    AdsController::Instance().ShowRewarded([this] { ++closed; }, [this] { ++rewarded; });
    automation.Frames(1);
    ASSERT_NE(Ad(), nullptr);
    EXPECT_FALSE(Reaches("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/NewGame")) << "the menu under the ad gets no pointer";
    // Backs up the refused tap: no game was started behind the ad either.
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Game"), nullptr);
    // Long enough for the ad to finish. The reward is paid at that moment, while the close
    // callback waits for the tap on Close.
    automation.Seconds(10.1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(closed, 0);
    Tap("DontDestroyOnLoad/Advertisement/Close");
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Ad(), nullptr);
    EXPECT_TRUE(Logged("Rewarded ad full screen content closed."));
    EXPECT_TRUE(Reaches("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Leaderboard"));
}

TEST_F(AdsEndToEndTest, ARewardedAdClosedEarlyOnlyCloses) {
    Boot();
    automation.Seconds(1);
    AdsController::Instance().ShowRewarded([this] { ++closed; }, [this] { ++rewarded; });
    automation.Seconds(3);
    automation.KeyBack();
    // Runs on to thirteen seconds in all, past the full length of the ad, so a reward still coming
    // after the early close would be counted.
    automation.Seconds(10);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(Ad(), nullptr);
}

TEST_F(AdsEndToEndTest, TheBackPressThatClosesAnAdClosesNoSceneUnderIt) {
    Boot();
    automation.Seconds(1);
    // Opened before the ad, so there is a scene below that would also react to the back key.
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Leaderboard");
    AdsController::Instance().ShowRewarded([this] { ++closed; }, [this] { ++rewarded; });
    automation.Frames(1);
    ASSERT_NE(Ad(), nullptr);
    automation.KeyBack();
    automation.Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Ad(), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Leaderboard"), nullptr);
    automation.KeyBack();
    automation.Seconds(0.5);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Leaderboard"), nullptr) << "the next press reaches its shell";
}

TEST_F(AdsEndToEndTest, TheMenuShowsAnInterstitialAfterTheCooldownAndNoneWithinIt) {
    Boot();
    EXPECT_EQ(Ad(), nullptr) << "the first menu of a run shows none";
    // Lets the cooldown run out before the next visit to the menu; no ad may appear until then.
    automation.Seconds(60);
    StartFromMenu("Easy");
    BackToMenu();
    ASSERT_NE(Ad(), nullptr) << "a menu reached a minute after launch";
    EXPECT_TRUE(Logged("Interstitial ad full screen content opened."));
    EXPECT_FALSE(Reaches("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/NewGame"));
    automation.KeyBack();
    EXPECT_NE(Ad(), nullptr) << "an interstitial cannot be closed before 5 s";
    // The first back press came too early and was ignored; after five more seconds the same key
    // closes the ad.
    automation.Seconds(5);
    automation.KeyBack();
    automation.Frames(1);
    EXPECT_EQ(Ad(), nullptr);
    CloseMedals();  // the first game's medal came with the menu

    StartFromMenu("Easy");
    BackToMenu();
    // Gives an ad a full second to show up, so its absence is not just a matter of checking too
    // soon.
    automation.Seconds(1);
    EXPECT_EQ(Ad(), nullptr) << "the next menu is within the cooldown";
}

}  // namespace
