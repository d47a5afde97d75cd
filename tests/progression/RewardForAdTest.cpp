/*
 * Plays the ad button through its whole cycle: request, reward, close, and the hour of waiting
 * that follows. The fixture builds two buttons by hand, one for coins and one for hints, and the
 * tests act as the ad by calling Reward and Close on the last one shown. Outcomes are read from
 * the live record, the saved one, and the events and metrics collected by the base fixture. Time
 * is the fixture's own now, so an hour passes by assignment.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "progression/RewardForAd.h"
#include "support/RewardModules.h"

namespace {

class RewardForAdTest : public RewardModulesTest {
protected:
    void SetUp() override {
        RewardModulesTest::SetUp();
        coins = &MakeButton(Currency::Coins, 50, "ad_coins");
        hints = &MakeButton(Currency::Hints, 2, "ad_hints");
        driver.Frames(1);
    }
    // Content is the panel seen at rest and Loader takes its place while an ad is pending, which
    // is why Loader starts inactive. The countdown label hangs under Content, so it disappears
    // together with it.
    RewardForAd& MakeButton(Currency currency, int value, const std::string& metric) {
        engine::GameObject& root = engine::SceneManager::GetActiveScene()->CreateRoot(currency == Currency::Coins ? "Coins" : "Hints");
        auto& button = root.AddComponent<RewardForAd>();
        button.currency = currency;
        button.rewardValue = value;
        button.metricID = metric;
        button.timerPanel = &root.CreateChild("Content");
        engine::GameObject& loader = root.CreateChild("Loader");
        loader.SetActive(false);
        button.loaderPanel = &loader;
        engine::GameObject& label = button.timerPanel->CreateChild("Countdown");
        auto& timer = label.AddComponent<CountdownTimer>();
        timer.timerText = &label.AddComponent<engine::Text>();
        RewardForAd* self = &button;
        // The callback keeps a bare pointer. That holds because the timer sits under the button's
        // own root and goes away with it.
        timer.onTimeEnd.Add([self] { self->OnTimerEnd(); });
        button.timerLabel = &label;
        button.timer = &timer;
        return button;
    }
    static std::string Countdown(const RewardForAd& button) { return button.timer->timerText->text; }
    static bool CountdownShown(const RewardForAd& button) { return button.timerLabel->activeSelf(); }

    RewardForAd* coins = nullptr;
    RewardForAd* hints = nullptr;
};

TEST_F(RewardForAdTest, AFreshSaveHasBothRewardsAvailable) {
    EXPECT_TRUE(coins->isCanWatch);
    EXPECT_TRUE(hints->isCanWatch);
    EXPECT_FALSE(CountdownShown(*coins));
    EXPECT_FALSE(CountdownShown(*hints));
}

TEST_F(RewardForAdTest, AWatchedHintsAdPaysOnceSavesAndStartsOnlyTheHintsCountdown) {
    const engine::DateTime booked = now;
    // The clock moves on while the reward is booked, as a real one does.
    clockStep = 0.001;
    hints->WatchAd();
    EXPECT_TRUE(hints->loaderPanel->activeSelf());
    EXPECT_FALSE(hints->timerPanel->activeSelf());
    ASSERT_EQ(sdk->shown.size(), 1u);
    // Both callbacks arrive twice, yet only one payment may result: 2 hints rather than 4, one
    // metric and one balance update.
    LastAd().Reward();
    LastAd().Reward();
    LastAd().Close();
    LastAd().Close();

    EXPECT_EQ(Record().currency[Currency::Hints], 2);
    EXPECT_EQ(Saved().currency[Currency::Hints], 2);
    engine::DateTime next = Saved().currencyAdRewardTimer[Currency::Hints].dateTime;
    // The clock moves between readings, so the stored time is bounded to a second instead of
    // compared for equality. Just under 3600 seconds then remain, which the label shows as 59:59.
    EXPECT_GT(next, booked.AddSeconds(3600));
    EXPECT_LT(next, booked.AddSeconds(3601));
    EXPECT_EQ(Sent("ad_hints"), 1);
    EXPECT_EQ(events->balanceUpdates, 1);
    EXPECT_EQ(events->canClose, (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(hints->isCanWatch);
    EXPECT_TRUE(CountdownShown(*hints));
    EXPECT_EQ(Countdown(*hints), "59:59");
    EXPECT_TRUE(hints->timerPanel->activeSelf());
    EXPECT_FALSE(hints->loaderPanel->activeSelf());

    EXPECT_TRUE(coins->isCanWatch);
    EXPECT_FALSE(CountdownShown(*coins));
    EXPECT_EQ(Record().currency[Currency::Coins], 0);
}

TEST_F(RewardForAdTest, AnAdClosedEarlyPaysNothingAndTheButtonWorksAgain) {
    coins->WatchAd();
    LastAd().Close();
    EXPECT_EQ(Record().currency[Currency::Coins], 0);
    EXPECT_EQ(Record().currencyAdRewardTimer[Currency::Coins].dateTime, engine::DateTime::MinValue());
    EXPECT_EQ(events->canClose, (std::vector<bool>{false, true}));
    EXPECT_TRUE(coins->timerPanel->activeSelf());
    // The first ad is spent, so another must be loaded before the button can show one again.
    LoadRewarded();
    coins->WatchAd();
    EXPECT_EQ(sdk->shown.size(), 2u);
}

TEST_F(RewardForAdTest, AnUnservedRequestEndsAtOnce) {
    // With no ad shown there is no callback to wait for, so WatchAd itself has to restore the
    // panels and allow closing again.
    sdk->canShow = false;
    hints->WatchAd();
    EXPECT_TRUE(hints->timerPanel->activeSelf());
    EXPECT_FALSE(hints->loaderPanel->activeSelf());
    EXPECT_EQ(events->canClose, (std::vector<bool>{false, true}));
}

TEST_F(RewardForAdTest, ARewardAfterTheButtonIsGoneIsStillBookedAndTouchesNothingGone) {
    coins->WatchAd();
    engine::GameObject::Destroy(&coins->gameObject());
    // After this frame coins points at a destroyed object, so the checks below read only the save
    // and the metric.
    driver.Frames(1);
    LastAd().Reward();
    LastAd().Close();
    EXPECT_EQ(Saved().currency[Currency::Coins], 50);
    EXPECT_EQ(Sent("ad_coins"), 1);
}

TEST_F(RewardForAdTest, TheEndedCountdownRefreshesTheButtonOnceTheStoredTimeHasPassed) {
    hints->WatchAd();
    LastAd().Reward();
    LastAd().Close();
    // The last second counted down while the clock is still half a second short of the hour.
    now = now.AddSeconds(3598.5);
    // 3600 - 3598.5 leaves 1.5 seconds. The 1.2 seconds of frames end the count, but the reward
    // stays locked because it depends on the stored time and not on the timer having stopped.
    hints->timer->Init(Record().currencyAdRewardTimer[Currency::Hints]);
    driver.Seconds(1.2);
    EXPECT_FALSE(hints->timer->isCounting);
    EXPECT_FALSE(hints->isCanWatch);
    now = now.AddSeconds(2);
    // The clock is now past the hour, and the button must notice within these frames, without a
    // call from the test.
    driver.Frames(2);
    EXPECT_TRUE(hints->isCanWatch);
    EXPECT_FALSE(CountdownShown(*hints));
}

TEST_F(RewardForAdTest, TheRewardComesBackAfterTheHourAcrossLaunches) {
    coins->WatchAd();
    LastAd().Reward();
    now = now.AddSeconds(3601);
    coins->UpdateInfo();
    EXPECT_TRUE(coins->isCanWatch);
    // The reset stores the same value that a record has before its first reward.
    coins->ResetTimer();
    EXPECT_EQ(Saved().currencyAdRewardTimer[Currency::Coins].dateTime, engine::DateTime::MinValue());
}

}  // namespace
