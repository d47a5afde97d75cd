/*
 * Tests the pause between interstitials that scenes ask for when they start, over a scripted ad
 * SDK. The opening time of the last ad is a static shared by the timers, so the cooldown carries
 * over from one scene's timer to the next. The tests move the clock through the driver and play
 * the loading, opening and closing of ads by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Time.h"
#include "services/AdsController.h"
#include "services/TimerAds.h"
#include "support/FakeAdsSdk.h"
#include "support/ModuleTest.h"

namespace {

using Kind = FakeAdsSdk::Kind;

// Scenes carrying a TimerAds with a cooldown of 60, over an ads module with scripted ads.
class TimerAdsTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        auto fake = std::make_unique<FakeAdsSdk>();
        sdk = fake.get();
        AdsController::Config config;
        config.adUnitIds = {"i", "r", "b"};
        AddModule<AdsController>("AdsController", config, std::move(fake)).Initialize();
        sdk->CompleteInitialization();
        // Leaves one interstitial ready, so a refusal in a test comes from the timer or from
        // canShow.
        sdk->CompleteLoad(Kind::Interstitial, true);
    }
    // A carrying scene starts: its first frame asks. Returns whether an interstitial was shown.
    bool OpenCarryingScene() {
        size_t before = sdk->shown.size();
        auto& timer = engine::SceneManager::GetActiveScene()->CreateRoot("Menu").AddComponent<TimerAds>();
        // Set before the first frame, in which the timer asks.
        timer.cooldown = 60;
        driver.Frames(1);
        return sdk->shown.size() > before;
    }
    // The ad on screen opens now and closes later; the next one loads.
    void OpenAndClose() {
        sdk->shown.back().Open();
        sdk->shown.back().Close();
        sdk->CompleteLoad(Kind::Interstitial, true);
    }

    FakeAdsSdk* sdk = nullptr;
};

TEST_F(TimerAdsTest, TheCooldownCountsFromTheLastOpening) {
    // A start value of -60 lets a cooldown of 60 be over at time 0.
    EXPECT_FLOAT_EQ(TimerAds::lastTimeShownAd, -60);
    ASSERT_TRUE(OpenCarryingScene()) << "the first carrying scene of a run asks at once";
    // Separates the showing from the opening, so the check below can tell which of the two starts
    // the cooldown.
    driver.Seconds(2);
    OpenAndClose();
    float opened = TimerAds::lastTimeShownAd;
    EXPECT_NEAR(opened, engine::Time::time(), 1e-3);
    EXPECT_TRUE(Logged(engine::Format("[Timer Ads] New timer time: {0}", opened)));

    driver.Seconds(30);
    EXPECT_FALSE(OpenCarryingScene()) << "30 s after the opening";
    // Runs just the rest of the cooldown: opened at about 2 s and now at about 32 s, it leaves 30
    // s.
    driver.Seconds(opened + 60 - engine::Time::time());
    EXPECT_TRUE(OpenCarryingScene()) << "60 s after the opening";
}

TEST_F(TimerAdsTest, AnAdThatIsNotReadyLeavesTheTimerAndTheNextSceneTriesAgain) {
    sdk->canShow = false;
    EXPECT_FALSE(OpenCarryingScene());
    EXPECT_FLOAT_EQ(TimerAds::lastTimeShownAd, -60);
    sdk->canShow = true;
    EXPECT_TRUE(OpenCarryingScene());
    int tries = 0;
    // rfind from position 0 matches at the start of the message alone, and each match adds 1.
    for (const Line& line : logs) tries += line.message.rfind("[Timer Ads] Trying to show ad. Current time: ", 0) == 0;
    EXPECT_EQ(tries, 2);
}

TEST_F(TimerAdsTest, ACooldownLongerThanAMinuteKeepsTheFirstSceneOfARunFree) {
    auto& timer = engine::SceneManager::GetActiveScene()->CreateRoot("Menu").AddComponent<TimerAds>();
    // The timer is free from -60 + 120 = 60 s on, which is the 60 in the logged line, so the first
    // frame is too early.
    timer.cooldown = 120;
    driver.Frames(1);
    EXPECT_TRUE(sdk->shown.empty());
    EXPECT_TRUE(Logged(engine::Format("[Timer Ads] Trying to show ad. Current time: {0}. Waiting for: 60", engine::Time::time())));
}

}  // namespace
