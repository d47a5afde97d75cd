/*
 * Tests the countdown in two parts: the static helpers that compute and format the seconds left,
 * and the component that ticks them down on a label. The component's target is set by Init against
 * the fixture's clock, `now`; after that frames drive the count. Moving `now` and running frames
 * are therefore separate ways to let time pass.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "progression/CountdownTimer.h"
#include "support/RewardModules.h"

namespace {

using engine::DateTime;

TEST(CountdownText, ShortAndLongFormats) {
    struct Case {
        int seconds;
        const char* short_;
        const char* hours;
    };
    // 3725 seconds are 1 h 2 min 5 s. The short form drops the hour and shows 02:05, so it is
    // ambiguous from one hour upwards. In the long form the hours may grow past two digits, as in
    // 100:00:59.
    const Case cases[] = {{3725, "02:05", "01:02:05"}, {2 * 3600 + 3 * 60 + 4, "03:04", "02:03:04"},
                          {3599, "59:59", "00:59:59"}, {0, "00:00", "00:00:00"},
                          {100 * 3600 + 59, "00:59", "100:00:59"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CountdownTimer::SecondsToTimer(c.seconds), c.short_) << c.seconds;
        EXPECT_EQ(CountdownTimer::SecondsToTimerHours(c.seconds), c.hours) << c.seconds;
    }
}

TEST(CountdownText, SecondsLeftAreTruncatedAndNeverOverflow) {
    DateTime now(2026, 5, 12, 9, 0, 0);
    EXPECT_EQ(CountdownTimer::SecondsUntil(now, now.AddSeconds(59.9)), 59);
    EXPECT_EQ(CountdownTimer::SecondsUntil(now, now.AddSeconds(-5)), 0);
    EXPECT_EQ(CountdownTimer::SecondsUntil(now, DateTime::MinValue()), 0);
    // The whole DateTime range is hundreds of billions of seconds, far more than an int holds, so
    // the result is capped.
    EXPECT_EQ(CountdownTimer::SecondsUntil(DateTime::MinValue(), DateTime(DateTime::MaxTicks)), INT_MAX);
}

class CountdownTimerTest : public RewardModulesTest {
protected:
    CountdownTimer& MakeTimer(bool hours = false) {
        engine::GameObject& object = engine::SceneManager::GetActiveScene()->CreateRoot("Countdown");
        label = &object.AddComponent<engine::Text>();
        CountdownTimer& timer = object.AddComponent<CountdownTimer>();
        timer.timerText = label;
        timer.isShowHours = hours;
        timer.onTimeEnd.Add([this] { ++ended; });
        driver.Frames(1);
        return timer;
    }
    engine::Text* label = nullptr;
    int ended = 0;
};

// At most one second is taken per frame. 2.5 s takes one and leaves 1.5; adding 0.1 gives 1.6,
// which takes another and leaves 0.6; 0.3 more makes 0.9, too little; the last 0.1 completes a
// second and brings the count to 7.
TEST_F(CountdownTimerTest, ALongFrameTakesOneSecondAndTheRestCarriesOver) {
    CountdownTimer& timer = MakeTimer();
    timer.Init(now.AddSeconds(10));
    EXPECT_EQ(label->text, "00:10");
    engine::Engine::Get().RunFrame(2.5);
    EXPECT_EQ(timer.timeUntil, 9);
    engine::Engine::Get().RunFrame(0.1);
    EXPECT_EQ(timer.timeUntil, 8);
    EXPECT_NEAR(timer.currentTime, 0.6, 1e-9);
    engine::Engine::Get().RunFrame(0.3);
    EXPECT_EQ(timer.timeUntil, 8);
    engine::Engine::Get().RunFrame(0.1);
    EXPECT_EQ(timer.timeUntil, 7);
    EXPECT_EQ(label->text, "00:07");
}

TEST_F(CountdownTimerTest, ReachingZeroCallsTheEndActionsOnceAndStops) {
    CountdownTimer& timer = MakeTimer(true);
    timer.Init(now.AddSeconds(3));
    EXPECT_EQ(label->text, "00:00:03");
    // Runs two seconds past the end, so a second call of the end actions or a count below zero
    // would show.
    driver.Seconds(5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer.isCounting);
    EXPECT_EQ(label->text, "00:00:00");
}

// A target already past is different from a countdown running out: the label goes to zero, but the
// end actions are not called.
TEST_F(CountdownTimerTest, ATargetNotInTheFutureShowsZeroAndCallsNothing) {
    CountdownTimer& timer = MakeTimer();
    timer.Init(DateTime::MinValue());
    EXPECT_EQ(label->text, "00:00");
    timer.Init(now.AddSeconds(-30));
    driver.Seconds(3);
    EXPECT_FALSE(timer.isCounting);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(label->text, "00:00");
}

TEST_F(CountdownTimerTest, EnablingAgainCatchesUpWithTheClock) {
    CountdownTimer& timer = MakeTimer();
    timer.Init(now.AddSeconds(600));
    timer.gameObject().SetActive(false);
    // The clock moves while the object is inactive and no frames run. On enabling, the time left
    // is worked out afresh: 600 - 120 = 480 seconds, shown as 08:00.
    now = now.AddSeconds(120);
    timer.gameObject().SetActive(true);
    EXPECT_EQ(label->text, "08:00");
}

}  // namespace
