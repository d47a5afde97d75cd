/*
 * Runs coroutine tasks on a component and checks in which frame each wait ends and what ends a
 * task early. SetUp loads a scene with one host object, tests start tasks on it, and the driver
 * steps simulated frames. Tasks write to local variables of the test, which are compared with
 * frame numbers or counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Host : public Component {};

class TaskTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("S", [](Scene& s) { s.CreateRoot("host").AddComponent<Host>(); });
        SceneManager::LoadScene("S");
        // Carries out the requested load now, so that the active scene can be searched on the next
        // line.
        SceneManager::ApplyPending();
        host = SceneManager::GetActiveScene()->FindRoot("host")->GetComponent<Host>();
    }
    // Owned by the scene, so it must not be used once its object is destroyed.
    Host* host = nullptr;
};

// Notes the frame before and after the wait. The list is held by reference and must outlive the
// task.
Task Mark(std::vector<long long>& frames, double seconds, bool real) {
    frames.push_back(Time::frameCount());
    if (real)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    frames.push_back(Time::frameCount());
}

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitThenWaitsGameOrRealTime) {
    std::vector<long long> game, real;
    host->StartCoroutine(Mark(game, 1.0, false));
    host->StartCoroutine(Mark(real, 0.5, true));
    EXPECT_EQ(game, (std::vector<long long>{0}));
    Time::SetTimeScale(0.5);  // game time runs at half speed: 1 s of it takes 2 s
    // At 60 frames a second, half a real second is 30 frames and the two seconds above are 120, so
    // 200 frames cover both.
    driver.Frames(200);
    EXPECT_EQ(real, (std::vector<long long>{0, 30}));
    EXPECT_EQ(game, (std::vector<long long>{0, 120}));
}

TEST_F(TaskTest, ConditionIsFirstTestedOnTheNextFrameAndFrameWaitsStepOnce) {
    int tests = 0;
    std::vector<std::string> steps;
    // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
    // that outlives the task.
    auto task = [&]() -> Task {
        co_await WaitUntil{[&] {
            ++tests;
            return tests >= 3;
        }};
        steps.push_back("condition@" + std::to_string(Time::frameCount()));
        co_await WaitForNextFrame{};
        steps.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForEndOfFrame{};
        steps.push_back("end@" + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(task());
    EXPECT_EQ(tests, 0);
    driver.Frames(6);
    // The condition is tested in frames 1, 2 and 3 and holds at the third test. The end of a frame
    // is still the same frame, hence 4 twice.
    EXPECT_EQ(steps, (std::vector<std::string>{"condition@3", "next@4", "end@4"}));
}

TEST_F(TaskTest, EndsWhenStoppedOrWhenItsOwnerIsDestroyed) {
    int ticks = 0;
    auto loop = [&]() -> Task {
        for (;;) {
            ++ticks;
            co_await WaitForNextFrame{};
        }
    };
    TaskHandle h = host->StartCoroutine(loop());
    driver.Frames(3);
    // One tick at the start and one in each of the three frames.
    EXPECT_EQ(ticks, 4);
    host->StopCoroutine(h);
    EXPECT_FALSE(h.IsRunning());
    driver.Frames(3);
    EXPECT_EQ(ticks, 4);

    h = host->StartCoroutine(loop());
    GameObject::Destroy(&host->gameObject());
    driver.Frames(3);
    EXPECT_EQ(ticks, 6);  // the start, and the one frame before the destruction applied
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Engine::Get().tasks().Count(), 0u);
}

TEST_F(TaskTest, AnExceptionEndsOnlyThatTaskAndAChildTaskIsAwaited) {
    int other = 0;
    auto failing = []() -> Task {
        co_await WaitForNextFrame{};
        throw std::runtime_error("task broke");
    };
    auto child = [](int& out) -> Task {
        co_await WaitForSeconds{0.1};
        out = 7;
    };
    auto parent = [&]() -> Task {
        co_await child(other);
        // The child has set 7 by now, which gives 14. Without waiting for it, 0 would be doubled
        // and the result would be 7.
        other *= 2;
    };
    host->StartCoroutine(failing());
    host->StartCoroutine(parent());
    driver.Seconds(0.5);
    EXPECT_TRUE(Logged("task broke"));
    EXPECT_EQ(CountLogged(LogType::Exception), 1);
    EXPECT_EQ(other, 14);
}

TEST_F(TaskTest, TenMinutesOfGameTimeRunQuickly) {
    bool done = false;
    auto wait = [&]() -> Task {
        co_await WaitForSeconds{600};
        done = true;
    };
    host->StartCoroutine(wait());
    driver.Seconds(600);
    EXPECT_TRUE(done);
    // The tolerance is just over one frame of a sixtieth of a second.
    EXPECT_NEAR(Time::time(), 600.0, 0.02);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 600.0, 0.02);
}

}  // namespace
