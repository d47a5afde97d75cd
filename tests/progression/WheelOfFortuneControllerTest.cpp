/*
 * Tests the wheel screen with hand-built parts, calling its methods directly and stepping time
 * through the driver. A spin is booked and saved the moment it starts; while the wheel turns, the
 * screen is dimmed and cannot be closed, and the end only reveals the prize and frees the screen.
 * Free spins wait twelve hours and ad spins one hour, each with its own stored time. An ad spin
 * begins from the reward callback, so the order of Reward, Close and the end of the turn matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Assets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "progression/WheelOfFortuneController.h"
#include "support/RewardModules.h"

namespace {

using platform::PrizePiece;

const engine::Color kActive = engine::Color::Hex("#2563EB");
const engine::Color kInactive = engine::Color::Hex("#94A3B8");

// The screen's parts built by hand, with a wheel whose only drawable piece pays `amount`.
class WheelOfFortuneControllerTest : public RewardModulesTest {
protected:
    // The second piece has 0 where the first has 1, so it is not drawn and the prize equals
    // amount. A stray 99 in a balance would mean the wrong piece was picked.
    void Build(int amount = 3) {
        engine::GameObject& root = engine::SceneManager::GetActiveScene()->CreateRoot("Wheel");
        group = &root.AddComponent<engine::CanvasGroup>();
        engine::RectTransform::CreateChild(root, "Area", {800, 800});
        wheel = &platform::PrizeWheel::Build(*root.FindChild("Area"),
                                             {{amount, "+" + std::to_string(amount), 1, kActive}, {99, "+99", 0, kInactive}},
                                             engine::Color::Hex("#FFFFFF"));
        // The tests step 2.1 seconds to get just past this.
        wheel->spinSeconds = 2;
        screen = &root.AddComponent<WheelOfFortuneController>();
        screen->prizeWheel = wheel;
        screen->canvasGroup = group;
        screen->freeSpinLabel = &root.CreateChild("FreeLabel").AddComponent<engine::Text>();
        screen->colorActive = kActive;
        screen->colorInactive = kInactive;
        screen->freeSpinCountdownLabel = &root.CreateChild("FreeCountdown");
        screen->countdownTimer = &Countdown(*screen->freeSpinCountdownLabel);
        screen->countdownAdTimer = &Countdown(root.CreateChild("AdCountdown"));
        screen->adSpinPanel = &root.CreateChild("TooEarly");
        screen->adSpinPanel->SetActive(false);
        screen->rewardPanel = &root.CreateChild("Reward");
        screen->rewardLabel = &screen->rewardPanel->AddComponent<engine::Text>();
        screen->rewardPanel->SetActive(false);
        screen->metricFree = "wheel_free";
        screen->metricAd = "wheel_ad";
        // The first frame runs only after every part is wired, as the screen needs them from then
        // on.
        driver.Frames(1);
    }
    // Puts the timer and its text on the same object and turns hours on, so twelve hours read
    // 12:00:00.
    static CountdownTimer& Countdown(engine::GameObject& object) {
        auto& timer = object.AddComponent<CountdownTimer>();
        timer.timerText = &object.AddComponent<engine::Text>();
        timer.isShowHours = true;
        return timer;
    }
    static std::string Text(const engine::Handle<CountdownTimer>& timer) { return timer->timerText->text; }

    engine::CanvasGroup* group = nullptr;
    platform::PrizeWheel* wheel = nullptr;
    WheelOfFortuneController* screen = nullptr;
};

TEST_F(WheelOfFortuneControllerTest, ANewSaveCanSpinBothWays) {
    Build();
    EXPECT_TRUE(screen->isCanFreeSpin);
    EXPECT_TRUE(screen->isCanAdSpin);
    EXPECT_FALSE(screen->freeSpinCountdownLabel->activeSelf());
    EXPECT_EQ(screen->freeSpinLabel->color, kActive);
}

TEST_F(WheelOfFortuneControllerTest, AFreeSpinBooksItsPrizeAtTheStartAndShowsItAtTheEnd) {
    Build(3);
    screen->FreeSpin();

    // Booked and saved with its next time as the wheel starts turning.
    EXPECT_EQ(Saved().currency[Currency::Hints], 3);
    ASSERT_TRUE(Saved().nextFreeSpinTime);
    // The fixture's clock stands at 09:00, and twelve hours later is 21:00.
    EXPECT_EQ(Saved().nextFreeSpinTime->dateTime, *engine::DateTime::ParseIsoAsWritten("2026-05-12T21:00:00"));
    EXPECT_EQ(Sent("wheel_free"), 1);
    EXPECT_FLOAT_EQ(group->alpha, 0.88f);
    EXPECT_FALSE(group->interactable);
    EXPECT_EQ(events->canClose, std::vector<bool>{false});
    EXPECT_FALSE(screen->isCanFreeSpin);
    EXPECT_TRUE(screen->freeSpinCountdownLabel->activeSelf());
    EXPECT_EQ(screen->freeSpinLabel->color, kInactive);
    EXPECT_EQ(Text(screen->countdownTimer), "12:00:00");
    // The prize is already saved, but nobody is told to refresh a balance yet, which would give
    // the result away while the wheel turns.
    EXPECT_EQ(events->balanceUpdates, 0);

    driver.Seconds(2.1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
    EXPECT_EQ(events->canClose, (std::vector<bool>{false, true}));
    EXPECT_EQ(events->balanceUpdates, 1);
    EXPECT_EQ(Record().currency[Currency::Hints], 3) << "the end adds nothing again";
    EXPECT_TRUE(screen->rewardPanel->activeSelf());
    EXPECT_EQ(screen->rewardLabel->text, "+3 Hints");
    EXPECT_TRUE(Logged("[Wheel of Fortune] Added: 3 +3"));
}

TEST_F(WheelOfFortuneControllerTest, TheNextFreeSpinComesStrictlyAfterTwelveHours) {
    Build();
    screen->FreeSpin();
    driver.Seconds(2.1);
    // The wheel has stopped by now, so it is the stored time alone that refuses this spin and
    // keeps the balance at 3.
    screen->FreeSpin();
    EXPECT_EQ(Record().currency[Currency::Hints], 3);

    // Exactly at the stored time the spin is still locked; one second later it is open.
    now = *engine::DateTime::ParseIsoAsWritten("2026-05-12T21:00:00");
    screen->UpdateFreeSpin();
    EXPECT_FALSE(screen->isCanFreeSpin);
    now = now.AddSeconds(1);
    screen->UpdateFreeSpin();
    EXPECT_TRUE(screen->isCanFreeSpin);
    screen->OnFreeSpinTimerReset();
    EXPECT_EQ(Record().nextFreeSpinTime->dateTime, engine::DateTime::MinValue());
}

TEST_F(WheelOfFortuneControllerTest, TapsDuringASpinDoNothing) {
    Build();
    screen->FreeSpin();
    // Clearing the stored time removes the twelve-hour lock, so what refuses the next FreeSpin can
    // only be the turn in progress. The ad spin is refused for the same reason, since a new save
    // would otherwise allow it.
    screen->OnFreeSpinTimerReset();
    screen->FreeSpin();
    screen->TryAdSpin();
    EXPECT_TRUE(sdk->shown.empty());
    EXPECT_EQ(Record().currency[Currency::Hints], 3);
}

TEST_F(WheelOfFortuneControllerTest, AnAdSpinKeepsClosingBlockedUntilItsSpinEnds) {
    Build(2);
    screen->TryAdSpin();
    EXPECT_EQ(events->canClose, std::vector<bool>{false});
    ASSERT_EQ(sdk->shown.size(), 1u);
    // The wheel starts on the reward, while the ad is still open. The repeated reward must neither
    // pay again nor start another spin: the balance is 2, not 4.
    LastAd().Reward();
    LastAd().Reward();
    EXPECT_TRUE(wheel->IsSpinning());
    LastAd().Close();
    EXPECT_EQ(events->canClose, (std::vector<bool>{false, false})) << "the close of the ad does not allow closing mid-spin";

    EXPECT_EQ(Saved().currency[Currency::Hints], 2);
    EXPECT_EQ(Saved().nextAdSpinTime->dateTime, now.AddSeconds(3600));
    EXPECT_EQ(Sent("wheel_ad"), 1);
    EXPECT_EQ(Text(screen->countdownAdTimer), "01:00:00");
    // Only the end of the turn adds the true that lets the screen close.
    driver.Seconds(2.1);
    EXPECT_EQ(events->canClose, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Record().currency[Currency::Hints], 2);
    EXPECT_TRUE(screen->isCanFreeSpin) << "the two spins are independent";
}

TEST_F(WheelOfFortuneControllerTest, AnAdClosedWithoutRewardAllowsClosingAndSpinsNothing) {
    Build();
    screen->TryAdSpin();
    // Without a reward no spin will follow to release the screen, so here the close itself has to
    // allow closing.
    LastAd().Close();
    EXPECT_EQ(events->canClose, (std::vector<bool>{false, true}));
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(Record().currency[Currency::Hints], 0);
}

TEST_F(WheelOfFortuneControllerTest, AnAdSpinAskedTooEarlyShowsThePanelInstead) {
    Build();
    // Half of the hour is still to run, so the request must open the panel with 00:30:00 and leave
    // the ad unused.
    Record().nextAdSpinTime = SerializableDateTime(now.AddSeconds(1800));
    screen->TryAdSpin();
    EXPECT_TRUE(screen->adSpinPanel->activeSelf());
    EXPECT_TRUE(sdk->shown.empty());
    EXPECT_EQ(Text(screen->countdownAdTimer), "00:30:00");
}

TEST_F(WheelOfFortuneControllerTest, APieceOfZeroStillLogsSavesAndShowsPlusZero) {
    // A prize of zero takes the same path as any other: the next spin time is still booked and the
    // result is still shown, though the balance does not change.
    Build(0);
    screen->FreeSpin();
    driver.Seconds(2.1);
    EXPECT_EQ(screen->rewardLabel->text, "+0 Hints");
    EXPECT_TRUE(Logged("[Wheel of Fortune] Added: 0 +0"));
    EXPECT_TRUE(Saved().nextFreeSpinTime);
}

}  // namespace
