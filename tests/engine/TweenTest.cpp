/*
 * Checks single tweens: easing curves, timing by frame, delays, loops, pausing, killing and what
 * happens when a target is destroyed. Tests create tweens through Tweens, step the engine with
 * driver.Frames and compare values and completion frames, with 60 frames to a second. Midpoint
 * checks mostly set a linear ease, because a tween without one follows the shared default,
 * OutQuad. The fixture supplies two scene objects as targets, while Count animates a local float
 * that has no target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    // The scene callback fills in both pointers. ApplyPending carries out the pending load at
    // once, so tests can use them before the first frame.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Tweens", [this](Scene& s) {
            box = &s.CreateRoot("Box");
            other = &s.CreateRoot("Other");
        });
        SceneManager::LoadScene("Tweens", LoadSceneMode::Single);
        SceneManager::ApplyPending();
    }

    float X() const { return box->transform().localPosition().x; }
    // A tween of a plain number with no target.
    TweenHandle Count(float& value, float end, double duration) {
        // The lambdas keep a reference to value, so it must live as long as the tween runs. No
        // ease is set here; callers that check midpoints choose one or count on the default.
        return Tweens::To(nullptr, [&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }

    GameObject* box = nullptr;
    GameObject* other = nullptr;
};

// Drives the tween and its waiting twin from a component's first Update.
class Starter : public Component {
public:
    // -1 means not finished yet; no frame number can be mistaken for it.
    long long tweenDone = -1, waitDone = -1;

protected:
    // Both timers start in the same call, so any difference between the two recorded frames comes
    // from how tweens and waits count time.
    void Start() override {
        Tweens::MoveLocal(transform(), {100, 0, 0}, 0.25).OnComplete([this] { tweenDone = Time::frameCount(); });
        StartCoroutine(Wait());
    }

private:
    Task Wait() {
        co_await WaitForSeconds{0.25};
        waitDone = Time::frameCount();
    }
};

// A component holding a number, as a canvas control holds its colour or value.
class Gauge : public Component {
public:
    float value = 0;
};

// Compares each curve with known points. An Out curve mirrors its In curve, as 1 - In(1 - t):
// InBounce at 0.5 is 1 - 0.765625 = 0.234375. An InOut curve squeezes the In curve into its first
// half: InOutQuad at 0.25 is 0.5 x 0.25 = 0.125. Back and Elastic leave the range 0 to 1 on
// purpose, so the eased value must not be clamped.
TEST(TweenEaseTest, EasesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const float pi = std::numbers::pi_v<float>;
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1 - std::cos(pi / 4)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4)},
        {Ease::InOutSine, 0.25f, (1 - std::cos(pi / 4)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    // Walks the enum by number, which needs Default to be its first ease and InOutBounce its last;
    // an ease added outside that range would go unchecked. The ends are compared exactly, since
    // tweens must land on their end value without a rounding error.
    for (int e = static_cast<int>(Ease::Default); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0.0f) << "ease " << e;
        EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1.0f) << "ease " << e;
    }
}

// A duration of 0 still takes one frame: the tween is active after creation and ends on frame 1.
// The others end on duration x 60, and the frame before must still show the tween active and short
// of its end.
TEST_F(TweenTest, ATweenEndsOnTheFrameItsDurationHasPassed) {
    struct Case {
        double duration;
        long long frame;
    };
    for (Case c : {Case{0.25, 15}, Case{1.0, 60}, Case{0.1, 6}, Case{0.0, 1}}) {
        // Starts the frame count afresh, so each case's frame number counts from its own creation.
        // The tweens here have no target and need no scene object.
        Engine::Get().Reset();
        float value = 0;
        long long doneAt = -1;
        auto tween = Count(value, 10, c.duration).SetEase(Ease::Linear).OnComplete([&] { doneAt = Time::frameCount(); });
        driver.Frames(static_cast<int>(c.frame) - 1);
        EXPECT_TRUE(tween.IsActive()) << c.duration;
        EXPECT_LT(value, 10) << c.duration;
        driver.Frames(1);
        EXPECT_EQ(doneAt, c.frame) << c.duration;
        EXPECT_EQ(value, 10) << c.duration;
        EXPECT_FALSE(tween.IsActive()) << c.duration;
    }
}

// The component starts on frame 1 and 0.25 s is 15 frames, hence frame 16: a tween made during an
// update does not count the frame it was made in. The wait must resume on the same frame, so code
// can mix the two.
TEST_F(TweenTest, ATweenMadeInAnUpdateEndsWithAWaitOfTheSameLength) {
    auto& starter = box->AddComponent<Starter>();
    driver.Frames(30);
    EXPECT_EQ(starter.tweenDone, 16);
    EXPECT_EQ(starter.waitDone, starter.tweenDone);
    EXPECT_EQ(X(), 100);
}

// The parent is moved and turned so that world and local values differ: Move and Rotate aim at
// world values, Scale at the local scale. The child starts at world (10, 0) and 30 degrees, so
// halfway it stands at (60, 25) and 30 - 360 / 2 = -150 degrees.
TEST_F(TweenTest, MovesScalesAndRotatesTheTransform) {
    GameObject& child = box->CreateChild("Child");
    box->transform().SetLocalPosition({10, 0, 0});
    box->transform().SetLocalRotation(30);
    Tweens::Move(child.transform(), {110, 50, 0}, 0.5).SetEase(Ease::Linear);
    Tweens::Scale(child.transform(), 2.0f, 0.5).SetEase(Ease::Linear);
    Tweens::Rotate(child.transform(), -330, 0.5).SetEase(Ease::Linear);
    driver.Frames(15);
    EXPECT_NEAR(child.transform().position().x, 60, 1e-3);
    EXPECT_NEAR(child.transform().position().y, 25, 1e-3);
    EXPECT_NEAR(child.transform().localScale().x, 1.5f, 1e-5);
    EXPECT_NEAR(child.transform().rotation(), -150, 1e-3);  // the long way round, as asked
    driver.Frames(15);
    EXPECT_NEAR(child.transform().position().x, 110, 1e-3);
    EXPECT_NEAR(child.transform().position().y, 50, 1e-3);
    EXPECT_EQ(child.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(child.transform().rotation(), -330, 1e-3);
}

// The box is moved on frame 20, within the 30 frames of delay, so the tween has to start from 60
// and not from 0. Six of its 15 frames later it is at 60 + 40 x 0.4 = 76, and it ends on frame 30
// + 15 = 45.
TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
    long long doneAt = -1;
    Tweens::MoveLocal(box->transform(), {100, 0, 0}, 0.25)
        .SetDelay(0.5)
        .SetEase(Ease::Linear)
        .OnComplete([&] { doneAt = Time::frameCount(); });
    driver.Frames(20);
    EXPECT_EQ(X(), 0);
    box->transform().SetLocalPosition({60, 0, 0});
    driver.Frames(10);  // 0.5 s: the delay is over, nothing moved yet
    EXPECT_EQ(X(), 60);
    driver.Frames(6);
    EXPECT_NEAR(X(), 76, 1e-3);
    driver.Frames(9);
    EXPECT_EQ(doneAt, 45);
    EXPECT_EQ(X(), 100);
}

// A loop is 15 frames. On the boundary itself both tweens show the end value, and six frames later
// one is at 40 on its way up again while the other is at 60 on its way down. Completion comes
// once, after the last loop: frame 30 for two loops, frame 45 for three.
TEST_F(TweenTest, LoopsRestartOrPlayBackAndForth) {
    float restart = 0, yoyo = 0;
    int restartDone = 0, yoyoDone = 0;
    Count(restart, 100, 0.25).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++restartDone; });
    Count(yoyo, 100, 0.25).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yoyoDone; });
    driver.Frames(15);
    EXPECT_EQ(restart, 100);
    EXPECT_EQ(yoyo, 100);
    driver.Frames(6);
    EXPECT_NEAR(restart, 40, 1e-3);
    EXPECT_NEAR(yoyo, 60, 1e-3);
    driver.Frames(9);
    EXPECT_EQ(yoyo, 0);
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_EQ(restartDone, 0);
    driver.Frames(15);
    EXPECT_EQ(restart, 100);
    EXPECT_EQ(restartDone, 1);
    driver.Frames(30);
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyoDone, 1);
}

TEST_F(TweenTest, AnEndlessLoopRunsUntilKilled) {
    float value = 0;
    bool done = false;
    auto tween = Count(value, 100, 0.5).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
    // A round trip takes 60 frames, so 3600 frames are 60 whole trips. The value would drift from
    // 50 if time errors added up over the loops.
    driver.Frames(60 * 60 + 15);  // a minute of back and forth, then a quarter loop out
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(value, 50, 1e-2);
    driver.Frames(30);  // now a quarter loop on the way back
    EXPECT_NEAR(value, 50, 1e-2);
    tween.Kill(true);  // ends the current loop: back at the start
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsActive());
}

// With the time scale at 0 only the real-time tween moves. At scale 2 the other one needs 0.125 s
// of real time, which is 7.5 frames and so ends on the eighth.
TEST_F(TweenTest, ARealTimeTweenRunsWhileGameTimeIsStopped) {
    float real = 0, game = 0;
    Count(real, 1, 0.25).SetRealTime();
    Count(game, 1, 0.25);
    Time::SetTimeScale(0);
    driver.Frames(15);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    Time::SetTimeScale(2);
    driver.Frames(8);
    EXPECT_EQ(game, 1);
}

// At frame 15 of 30 the value is 50. A plain kill leaves it there with no completion callback.
// With completion, one loop ends at 100, while two yoyo loops are played out to the end and finish
// at 0, still with one callback.
TEST_F(TweenTest, KillStopsWhereItStandsOrCompletes) {
    struct Case {
        bool complete;
        int loops;
        float expected;
        int completions;
    };
    for (Case c : {Case{false, 1, 50, 0}, Case{true, 1, 100, 1}, Case{true, 2, 0, 1}}) {
        float value = 0;
        int completions = 0;
        auto tween = Count(value, 100, 0.5)
                         .SetEase(Ease::Linear)
                         .SetLoops(c.loops, LoopType::Yoyo)
                         .OnComplete([&] { ++completions; });
        driver.Frames(15);
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_NEAR(value, c.expected, 1e-3) << c.complete << " " << c.loops;
        EXPECT_EQ(completions, c.completions) << c.complete << " " << c.loops;
        driver.Frames(60);
        EXPECT_NEAR(value, c.expected, 1e-3) << "a killed tween stays still";
        EXPECT_EQ(completions, c.completions);
    }
}

// Paused frames do not count: 6 frames before the pause and 9 after it make up the 15, and the 10
// in between move the end to frame 25.
TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay) {
    float value = 0;
    long long doneAt = -1;
    auto tween = Count(value, 100, 0.25).SetEase(Ease::Linear).OnComplete([&] { doneAt = Time::frameCount(); });
    driver.Frames(6);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    driver.Frames(10);
    EXPECT_NEAR(value, 40, 1e-3);
    tween.Play();
    driver.Frames(9);
    EXPECT_EQ(doneAt, 25);
}

// The target is the exact component passed in, not its object: killing by the transform leaves the
// gauge's tween alive although both sit on the same box. Kill returns how many tweens it ended, so
// a second call gives 0.
TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    auto& gauge = box->AddComponent<Gauge>();
    auto move = Tweens::MoveLocal(box->transform(), {100, 0, 0}, 1);
    auto scale = Tweens::Scale(box->transform(), 3.0f, 1);
    auto fill = Tweens::To(gauge, [&gauge] { return gauge.value; }, [&gauge](float v) { gauge.value = v; }, 1.0f, 1);
    auto elsewhere = Tweens::MoveLocal(other->transform(), {100, 0, 0}, 1);
    driver.Frames(10);
    EXPECT_EQ(Tweens::Kill(box->transform()), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(fill.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_EQ(Tweens::Kill(gauge, true), 1);
    EXPECT_EQ(gauge.value, 1);
    EXPECT_EQ(Tweens::Kill(box->transform()), 0);
}

// The lambdas hold a bare pointer, so the tween must notice that its target is gone before it
// calls them. A sequence ends as well when the target of its tween goes, without running its later
// callback, and completing a dead handle does nothing.
TEST_F(TweenTest, ATweenDiesWithItsTarget) {
    auto& gauge = other->AddComponent<Gauge>();
    Gauge* raw = &gauge;
    bool completed = false;
    auto move = Tweens::MoveLocal(box->transform(), {100, 0, 0}, 0.5).OnComplete([&] { completed = true; });
    auto fill = Tweens::To(gauge, [raw] { return raw->value; }, [raw](float v) { raw->value = v; }, 1.0f, 0.5)
                    .OnComplete([&] { completed = true; });
    auto sequence =
        Tweens::Sequence().Append(Tweens::Scale(box->transform(), 2.0f, 1)).AppendCallback([&] { completed = true; });
    driver.Frames(5);
    GameObject::Destroy(box);
    GameObject::Destroy(&gauge);
    driver.Frames(60);  // the sanitizer build catches any access to the gone objects
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(completed);
    move.Kill(true);
    EXPECT_FALSE(completed);
}

// The default is taken when a tween is made: the first keeps OutQuad, 75 at half time, although
// the default changes before any frame runs. Naming Ease::Default means the current default, here
// linear with 50. Resetting the engine restores OutQuad, so the change does not carry over.
TEST_F(TweenTest, TweensWithoutAnEaseUseTheDefaultEase) {
    float first = 0, second = 0, named = 0;
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    Count(first, 100, 0.5);
    Tweens::SetDefaultEase(Ease::Linear);
    Count(second, 100, 0.5);
    Count(named, 100, 0.5).SetEase(Ease::Default);
    driver.Frames(15);
    EXPECT_NEAR(first, 75, 1e-3);
    EXPECT_NEAR(second, 50, 1e-3);
    EXPECT_NEAR(named, 50, 1e-3);
    Engine::Get().Reset();
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

// The move ends on frame 15 and the scale takes 12 frames more, giving 27; the new tween does not
// count the frame it was made in. Adding a tween while the running ones are being updated must not
// disturb that update.
TEST_F(TweenTest, ACompletionCallbackMayStartTheNextTween) {
    long long scaledAt = -1;
    Tweens::MoveLocal(box->transform(), {100, 0, 0}, 0.25).OnComplete([&] {
        Tweens::Scale(box->transform(), 2.0f, 0.2).OnComplete([&] { scaledAt = Time::frameCount(); });
    });
    driver.Frames(40);
    EXPECT_EQ(scaledAt, 27);
    EXPECT_EQ(box->transform().localScale().x, 2);
}

// The exception is logged and costs the throwing tween its life, but it must not stop the update
// of the tween made after it.
TEST_F(TweenTest, AThrowingSetterKillsOnlyItsTween) {
    float value = 0;
    auto broken =
        Tweens::To(nullptr, [] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 0.5);
    auto fine = Count(value, 1, 0.5);
    driver.Frames(30);
    EXPECT_TRUE(Logged("setter broke"));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(value, 1);
}

}  // namespace
