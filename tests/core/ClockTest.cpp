/*
 * Checks the helpers that deal with time and chance: the date source, delayed actions, action
 * sequences, queues, animation lengths, probabilities and object ids. The fixture starts one
 * UtilityTool with a small animation table, and the tests call its static functions while driver
 * moves the engine on by seconds or single frames. Callbacks count or record their runs, so the
 * expectations before and after a driver step bracket the moment at which an action ran. A
 * sequence moves on only when OnActionEnded reports the end of its current step, so the order of
 * those calls matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ServerTime.h"
#include "core/UtilityTool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "support/ModuleTest.h"

namespace {

class ClockTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The only animator in the table has two clips; the animation length test reads the 1.25 s
        // of "Show" and asks for a clip that is not listed here.
        std::vector<Animator> animators = {{"Medal", {{"Show", 1.25f}, {"Hide", 0.5f}}}};
        tool = &AddModule<UtilityTool>("UtilityTool", animators);
        StartModules({tool});
    }
    UtilityTool* tool = nullptr;
};

}  // namespace

// With the flag set, GetDate returns the given date on each read, so two reads are equal. With it
// cleared, the same date is passed but ignored in favour of the local device clock.
TEST_F(ClockTest, TheCustomDateSwitchFixesTheClock) {
    engine::DateTime fixed(2024, 2, 29, 12, 0, 0);
    ServerTime& custom = AddModule<ServerTime>("Custom", true, SerializableDateTime(fixed));
    EXPECT_EQ(custom.GetDate(), fixed);
    EXPECT_EQ(custom.GetDate(), fixed);
    ServerTime& device = AddModule<ServerTime>("Device", false, SerializableDateTime(fixed));
    // The clock moves on between this read and those of GetDate, so the dates are compared within
    // 5 seconds and not for equality.
    engine::DateTime now = engine::DateTime::Now();
    EXPECT_EQ(device.GetDate().Kind(), engine::DateTimeKind::Local);
    EXPECT_NEAR(device.GetDate().SecondsSince(now), 0, 5);
}

TEST_F(ClockTest, ADelayOfZeroWaitsOneSecondAndDelaysRunInRealTimeWhileTimeStands) {
    int zero = 0, half = 0;
    UtilityTool::RunWithDelay(0, [&] { ++zero; });
    // Time stands still from here on, so a delay counted in scaled time would never end. After
    // 0.45 s the half-second action is still waiting and after 0.55 s it has run. The delay of
    // zero is still waiting at 0.55 s and has run by 1.05 s, which shows that zero means one
    // second and not "at once".
    engine::Time::SetTimeScale(0);
    UtilityTool::RunWithDelay(0.5f, [&] { ++half; });
    driver.Seconds(0.45);
    EXPECT_EQ(half, 0);
    driver.Seconds(0.1);
    EXPECT_EQ(half, 1);
    EXPECT_EQ(zero, 0);
    driver.Seconds(0.5);
    EXPECT_EQ(zero, 1);
}

// The first action gives no delay and has run within 1.1 s although another scene was loaded
// meanwhile. The second was due after 0.2 s, well inside that time, so its count of 0 comes from
// the stop and not from a wait that was too short.
TEST_F(ClockTest, ADelayedActionOutlivesTheSceneThatAskedAndCanBeStopped) {
    int ran = 0, stopped = 0;
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    UtilityTool::RunWithDelay([&] { ++ran; });
    engine::TaskHandle task = UtilityTool::RunWithDelay(0.2f, [&] { ++stopped; });
    UtilityTool::StopRunWithDelay(task);
    engine::SceneManager::LoadScene("Other");
    driver.Seconds(1.1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(stopped, 0);
}

TEST_F(ClockTest, ASequenceCallsTheNextStepOnlyAfterTheLastOneEndedAndSucceedsOnce) {
    std::vector<std::string> calls;
    int succeeded = 0;
    UtilityTool::OnSequenceRunningSucceeded = [&] { ++succeeded; };
    // The first step runs inside this call. Two more seconds then bring no second step, because
    // time alone does not end a step.
    UtilityTool::TryRunActionSequence({[&] { calls.push_back("first"); }, [&] { calls.push_back("second"); }});
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    driver.Seconds(2);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    UtilityTool::OnActionEnded();
    driver.Seconds(1.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Every step has been called by now, but the last one has not reported its end, so the
    // sequence still counts as running.
    EXPECT_FALSE(UtilityTool::Check());
    UtilityTool::OnActionEnded();
    driver.Seconds(1.2);
    EXPECT_TRUE(UtilityTool::Check());
    EXPECT_EQ(succeeded, 1);
    // The success callback is cleared once it has been used, so a later sequence that wants one
    // must set it again.
    EXPECT_FALSE(UtilityTool::OnSequenceRunningSucceeded);
    UtilityTool::OnActionEnded();  // nothing runs any more: harmless
    EXPECT_EQ(calls.size(), 2u);
}

// A sequence started while another runs has steps of its own: ends are reported to the newer one
// until it is done, then to the older one, which goes on with its own list.
TEST_F(ClockTest, ASecondSequenceKeepsItsOwnStepsAndTheFirstGoesOnAfterIt) {
    std::vector<std::string> calls;
    int succeeded = 0;
    // The name is captured by value because the parameter is gone by the time the step runs; the
    // list of calls is shared by reference.
    const auto step = [&](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    UtilityTool::TryRunActionSequence({step("a1"), step("a2"), step("a3")});
    UtilityTool::OnActionEnded();
    driver.Seconds(1.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2"}));

    // Set while the first sequence waits in a2. The end of b1 uses it up, so succeeded stays at 1
    // when the first sequence finishes later.
    UtilityTool::OnSequenceRunningSucceeded = [&] { ++succeeded; };
    UtilityTool::TryRunActionSequence({step("b1")});
    EXPECT_FALSE(UtilityTool::Check());
    UtilityTool::OnActionEnded();
    driver.Seconds(1.2);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b1"}));
    // The newer sequence is done, but a2 has still not been reported as ended, so Check stays
    // false until the older one has run a3 and ended it too.
    EXPECT_FALSE(UtilityTool::Check());

    UtilityTool::OnActionEnded();
    driver.Seconds(1.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b1", "a3"}));
    UtilityTool::OnActionEnded();
    driver.Seconds(1.2);
    EXPECT_TRUE(UtilityTool::Check());
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(succeeded, 1);
}

TEST_F(ClockTest, QueuesRunOneActionAFrameAndConditionsWaitForThePredicate) {
    std::vector<int> order;
    UtilityTool::RunQueue({[&] { order.push_back(1); }, [&] { order.push_back(2); }});
    bool ready = false;
    int after = 0;
    UtilityTool::RunAfterConditionExecuted([&] { return ready; }, [&] { ++after; });
    // Queuing runs nothing by itself: the first action comes with the first frame and the second
    // with the next one. The condition is false during both frames, and its action runs in the
    // first frame after it turns true.
    EXPECT_TRUE(order.empty());
    driver.Frames(1);
    EXPECT_EQ(order, std::vector<int>{1});
    driver.Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(after, 0);
    ready = true;
    driver.Frames(1);
    EXPECT_EQ(after, 1);
}

TEST_F(ClockTest, AnimationLengthsComeFromTheTableAndAnUnknownNameIsAnError) {
    EXPECT_FLOAT_EQ(UtilityTool::GetAnimationLength("Medal", "Show"), 1.25f);
    // The text is checked as well as the type, hence the explicit catch. FAIL ends the test if
    // nothing is thrown.
    try {
        UtilityTool::GetAnimationLength("Medal", "Spin");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown animation name");
    }
}

TEST_F(ClockTest, ChancesAreNeverAtZeroAlwaysAtAHundredAndAboutHalfAtFifty) {
    // A fixed seed makes the count the same on each run. For 2000 even chances the expected count
    // is 1000 with a standard deviation of about 22, so a margin of 120 is more than five
    // deviations wide.
    engine::Random::InitState(7);
    int half = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(UtilityTool::CheckProbablyUseToHundredPercent(0));
        EXPECT_TRUE(UtilityTool::CheckProbablyUseToHundredPercent(100));
        half += UtilityTool::CheckProbablyUseToHundredPercent(50);
    }
    EXPECT_NEAR(half, 1000, 120);
    EXPECT_FALSE(UtilityTool::CheckProbablyUseToHundredPercent(1e-12f));  // one in 2^31, not an overflow
    EXPECT_FALSE(UtilityTool::CheckProbablyUseToHundredPercent(-5));
}

TEST_F(ClockTest, AnIdNamesTheObjectItsParentAndTheirPlaces) {
    engine::GameObject& parent = engine::SceneManager::GetActiveScene()->CreateRoot("Row");
    parent.CreateChild("A");
    engine::GameObject& b = parent.CreateChild("B");
    // The child gives B something below it, and A puts B at sibling index 1. Row's own index is
    // read and not written out, because it depends on the other roots of the scene. Row has no
    // parent, so its id starts with its own name alone.
    b.CreateChild("Label");
    EXPECT_EQ(UtilityTool::GetId(b), "BRow" + std::to_string(parent.GetSiblingIndex()) + "_21_1");
    EXPECT_EQ(UtilityTool::GetId(parent), "Row2_" + std::to_string(parent.GetSiblingIndex()));
}

TEST_F(ClockTest, SecondsSinceADateCountToTheLocalNow) {
    EXPECT_NEAR(UtilityTool::GetSecSince(engine::DateTime::Now().AddSeconds(-90)), 90, 5);
    // A UTC date has to be converted before it is subtracted from the local time; otherwise the
    // result would be off by the offset of the time zone.
    EXPECT_NEAR(UtilityTool::GetSecSince(engine::DateTime::UtcNow().AddSeconds(-90)), 90, 5);
}
