/*
 * Plays the shop and the wheel by tapping through the booted game, then compares what the screen
 * shows with what the save file holds. Each test boots first and opens its scene from the main
 * menu, or asks the scene loader for it directly. Rewarded ads run for a shortened two seconds,
 * and automation time has to outlast both them and the wheel's turn. Relaunches show which state
 * survives in files: the spin times and the reminder schedule.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/SceneLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "support/GameSceneTest.h"

namespace {

// The shop and the wheel of fortune in the whole game, played through the automation driver with
// the desktop ads.
class ShopEndToEndTest : public GameSceneTest {
protected:
    // The short ad length is set before any test boots the game, and WatchAd relies on it.
    void SetUp() override {
        GameSceneTest::SetUp();
        UseSettings(R"({"DesktopAdsSdk": {"rewardedSeconds": 2}})");
    }
    // Parses the file itself, so a change that was made in memory but not written fails the test.
    PlayerData Saved() const { return PlayerData::FromJson(nlohmann::ordered_json::parse(SaveFileText())); }
    // Through the plus of the menu's hint balance.
    void OpenShop() {
        OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Hints");
        ASSERT_NE(engine::SceneManager::GetSceneByName("Shop"), nullptr);
    }
    // Watches the rewarded ad to its end and closes it.
    void WatchAd() {
        // A failed ASSERT leaves only this helper, not the test that called it, so later checks
        // may fail as a consequence.
        ASSERT_TRUE(Shown("DontDestroyOnLoad/Advertisement"));
        // Slightly longer than the two seconds an ad needs to earn its reward; closing sooner
        // would count as leaving early.
        automation.Seconds(2.1);
        Tap("DontDestroyOnLoad/Advertisement/Close");
        automation.Frames(2);
    }
    // Counts by name because GetSceneByName returns a single scene and could not reveal a
    // duplicate. Each comparison adds 0 or 1.
    static int Count(const std::string& scene) {
        int count = 0;
        for (engine::Scene* loaded : engine::SceneManager::GetLoadedScenes()) count += loaded->name() == scene;
        return count;
    }
};

TEST_F(ShopEndToEndTest, AnAdForHintsPaysAndStartsTheCountdownWhileAnAdClosedEarlyPaysNothing) {
    Boot();
    automation.Seconds(1);
    OpenShop();
    EXPECT_EQ(Text("Shop/Canvas/SafeArea/Hints/Value"), "0");
    EXPECT_FALSE(Shown("Shop/Canvas/SafeArea/HintsReward/Content/Countdown"));

    Tap("Shop/Canvas/SafeArea/HintsReward");
    EXPECT_TRUE(Shown("Shop/Canvas/SafeArea/HintsReward/Loader"));
    WatchAd();
    EXPECT_EQ(Text("Shop/Canvas/SafeArea/Hints/Value"), "1");
    EXPECT_EQ(Saved().currency[Currency::Hints], 1);
    EXPECT_TRUE(Shown("Shop/Canvas/SafeArea/HintsReward/Content/Countdown"));
    // Only the minutes are compared, since the seconds depend on how many frames have run since
    // the hour began.
    EXPECT_EQ(Text("Shop/Canvas/SafeArea/HintsReward/Content/Countdown/Time").substr(0, 3), "59:");
    EXPECT_FALSE(Shown("Shop/Canvas/SafeArea/HintsReward/Loader"));

    automation.Seconds(0.6);  // the next rewarded ad has loaded
    Tap("Shop/Canvas/SafeArea/CoinsReward");
    // Closed straight after opening, well before the two seconds are over, so neither coins nor a
    // countdown may follow.
    Tap("DontDestroyOnLoad/Advertisement/Close");
    automation.Frames(2);
    EXPECT_EQ(Text("Shop/Canvas/SafeArea/Coins/Value"), "0");
    EXPECT_EQ(Saved().currency[Currency::Coins], 0);
    EXPECT_FALSE(Shown("Shop/Canvas/SafeArea/CoinsReward/Content/Countdown"));
    EXPECT_TRUE(Shown("Shop/Canvas/SafeArea/CoinsReward/Content/Watch"));

    // The shell closes again once the ad is gone.
    CloseOnTop("Shop/Canvas/SafeArea/TitleBar/Close");
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Shop"), nullptr);
}

TEST_F(ShopEndToEndTest, ASecondOpenWhileTheShopLoadsOrShowsDoesNothing) {
    Boot();
    EXPECT_TRUE(Shown("MainMenu/Canvas/SafeArea/Pages/Page0/Coins/Plus"));
    // The first two requests come before any frame has run, so the second meets a load still in
    // progress. The third, after two frames, meets the shop already open. One scene must remain in
    // both cases.
    SceneLoader::Instance().OpenOnTopOnce("Shop");
    SceneLoader::Instance().OpenOnTopOnce("Shop");
    automation.Frames(2);
    SceneLoader::Instance().OpenOnTopOnce("Shop");
    automation.Frames(2);
    EXPECT_EQ(Count("Shop"), 1);
    EXPECT_FALSE(Shown("Shop/Canvas/SafeArea/Coins/Plus")) << "the shop's own balances open nothing";
}

TEST_F(ShopEndToEndTest, TheWheelSpinsFreeThenForAnAdAndKeepsItsTimes) {
    Boot();
    automation.Seconds(1);
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/WheelOfFortune");
    ASSERT_NE(engine::SceneManager::GetSceneByName("WheelOfFortune"), nullptr);
    EXPECT_FALSE(Shown("WheelOfFortune/Canvas/SafeArea/Spin/FreeCountdown"));

    Tap("WheelOfFortune/Canvas/SafeArea/Spin/FreeSpin");
    // Booked and saved as the wheel starts.
    int prize = Saved().currency[Currency::Hints];
    ASSERT_TRUE(Saved().nextFreeSpinTime);
    EXPECT_TRUE(Shown("WheelOfFortune/Canvas/SafeArea/Spin/FreeCountdown"));
    EXPECT_EQ(Text("WheelOfFortune/Canvas/SafeArea/Spin/FreeCountdown/Time").substr(0, 6), "11:59:");
    CloseOnTop("WheelOfFortune/Canvas/SafeArea/TitleBar/Close");
    EXPECT_NE(engine::SceneManager::GetSceneByName("WheelOfFortune"), nullptr) << "no closing mid-spin";
    // Long enough for the wheel to stop; the reward card appears only after that.
    automation.Seconds(5.5);
    EXPECT_TRUE(Shown("WheelOfFortune/Canvas/Reward"));
    EXPECT_EQ(Text("WheelOfFortune/Canvas/Reward/Card/Value"), engine::Format("+{0} Hints", prize));
    EXPECT_EQ(Text("WheelOfFortune/Canvas/SafeArea/Hints/Value"), std::to_string(prize));
    // The card is dismissed before the next tap on the spin buttons beneath it.
    Tap("WheelOfFortune/Canvas/Reward/Card/Button");

    Tap("WheelOfFortune/Canvas/SafeArea/Spin/AdSpin");
    WatchAd();
    automation.Seconds(5.5);
    EXPECT_TRUE(Shown("WheelOfFortune/Canvas/Reward"));
    // The second prize is unknown as well, so the balance is only required not to have dropped.
    EXPECT_GE(Saved().currency[Currency::Hints], prize);
    ASSERT_TRUE(Saved().nextAdSpinTime);
    Tap("WheelOfFortune/Canvas/Reward/Card/Button");
    // The ad spin was booked moments ago, so this tap must bring up the waiting panel, with just
    // under an hour left, instead of another ad.
    Tap("WheelOfFortune/Canvas/SafeArea/Spin/AdSpin");
    EXPECT_TRUE(Shown("WheelOfFortune/Canvas/TooEarly"));
    EXPECT_EQ(Text("WheelOfFortune/Canvas/TooEarly/Card/Value").substr(0, 6), "00:59:");

    // The next launch still waits for both spins.
    Relaunch();
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/WheelOfFortune");
    EXPECT_TRUE(Shown("WheelOfFortune/Canvas/SafeArea/Spin/FreeCountdown"));
}

TEST_F(ShopEndToEndTest, ALaunchLeavesTheEightRemindersInTheScheduleFile) {
    Boot();
    // The second launch writes the schedule again. Eight entries rather than sixteen show that it
    // replaces the earlier reminders instead of adding to them.
    Relaunch();
    nlohmann::json schedule = nlohmann::json::parse(ScratchFolder::Read(data / "notifications.json"));
    ASSERT_EQ(schedule["notifications"].size(), 8u);
    for (const auto& reminder : schedule["notifications"]) {
        EXPECT_EQ(reminder["channel"], "daily");
        EXPECT_TRUE(engine::DateTime::ParseIso(reminder["fireTime"].get<std::string>()));
    }
}

}  // namespace
