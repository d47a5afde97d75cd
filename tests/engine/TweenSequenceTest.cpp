/*
 * Checks where a tween sequence places its tweens, callbacks and pauses, and what looping and
 * killing do to them. Each test builds a sequence, steps the engine with driver.Frames and
 * compares values and recorded events; the expected numbers rest on 60 frames to a second, so 0.25
 * s is 15 frames. Callbacks made by Note append text such as "a@15" to one shared list, which
 * checks order and timing together. Tweens run on plain local floats or on the transform of the
 * one object in the scene.
 */
#include <gtest/gtest.h>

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

class TweenSequenceTest : public EngineTest {
protected:
    // LoadScene leaves the load pending. ApplyPending carries it out here, so item is set before a
    // test body uses tr() without having run a frame.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Sequences", [this](Scene& s) { item = &s.CreateRoot("Item"); });
        SceneManager::LoadScene("Sequences", LoadSceneMode::Single);
        SceneManager::ApplyPending();
    }

    // Copies the text, since the callback runs long after the argument is gone. The frame count is
    // read when the callback runs, not when it is made.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
    // Holds value by reference, so the float must outlive the tween. The linear ease makes the
    // value proportional to the time passed, which gives simple expected numbers.
    TweenHandle Count(float& value, float end, double duration) {
        return Tweens::To(nullptr, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Transform& tr() { return item->transform(); }

    GameObject* item = nullptr;
    std::vector<std::string> events;
};

// Join starts b together with a at 0, so the end moves to 0.5 s, where the first callback sits;
// the interval takes it to 0.75 s for the second. Insert puts c at 0.1 to 0.2 s without moving the
// end.
TEST_F(TweenSequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirPlaces) {
    float a = 0, b = 0, c = 0;
    auto sequence = Tweens::Sequence()
                        .Append(Count(a, 1, 0.25).OnComplete(Note("a")))
                        .Join(Count(b, 1, 0.5).OnComplete(Note("b")))
                        .AppendCallback(Note("first call"))
                        .AppendInterval(0.25)
                        .AppendCallback(Note("second call"))
                        .Insert(0.1, Count(c, 1, 0.1).OnComplete(Note("c")))
                        .OnComplete(Note("done"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.75);
    // Frame 6 is 0.1 s: a is at 0.1 / 0.25, b at 0.1 / 0.5, and c is just about to start.
    driver.Frames(6);
    EXPECT_NEAR(a, 0.4f, 1e-5);
    EXPECT_NEAR(b, 0.2f, 1e-5);
    EXPECT_EQ(c, 0);
    driver.Frames(3);
    EXPECT_NEAR(c, 0.5f, 1e-5);
    driver.Frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"c@12", "a@15", "b@30", "first call@30", "second call@45", "done@45"}));
    EXPECT_FALSE(sequence.IsActive());
}

// The move takes 2 x 0.5 s and the pulse ends at 0.9 + 2 x 0.2 = 1.3 s, so the appended interval
// brings one loop to 2.8 s, or 168 frames. The callback at 0.66 s falls at frame 39.6 and so runs
// on frame 40, then again 168 frames later on 208 and on 376.
TEST_F(TweenSequenceTest, AnEndlessAttentionLoopRestartsFromItsStartValues) {
    const float startY = 40;
    tr().SetLocalPosition({0, startY, 0});
    auto sequence = Tweens::Sequence()
                        .Insert(0, Tweens::MoveLocal(tr(), {0, startY + 30, 0}, 0.5).SetLoops(2, LoopType::Yoyo))
                        .Insert(0.9, Tweens::Scale(tr(), 1.2f, 0.2).SetLoops(2, LoopType::Yoyo))
                        .InsertCallback(0.5 + 0.8 * 0.2, Note("sweep"))
                        .AppendInterval(1.5)
                        .SetLoops(-1);
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.8);
    driver.Frames(30);
    EXPECT_FLOAT_EQ(tr().localPosition().y, startY + 30);
    driver.Frames(36);  // 1.1 s: the bounce is over, the pulse at its height
    EXPECT_FLOAT_EQ(tr().localPosition().y, startY);
    EXPECT_FLOAT_EQ(tr().localScale().x, 1.2f);
    driver.Frames(198 - 66);  // half a second into the second loop
    EXPECT_FLOAT_EQ(tr().localPosition().y, startY + 30);
    EXPECT_FLOAT_EQ(tr().localScale().x, 1);
    driver.Frames(376 - 198);
    EXPECT_EQ(events, (std::vector<std::string>{"sweep@40", "sweep@208", "sweep@376"}));
    EXPECT_TRUE(sequence.IsPlaying());
}

// One loop is 60 frames. On frame 61 the move is one thirtieth on its way, and the scale must
// already be back at 1 although its own tween starts half a second later. The completion callback
// runs once, after the last loop.
TEST_F(TweenSequenceTest, ARestartingLoopRewindsEveryTweenBeforeReplaying) {
    auto sequence = Tweens::Sequence()
                        .Append(Tweens::MoveLocal(tr(), {100, 0, 0}, 0.5).SetEase(Ease::Linear))
                        .Append(Tweens::Scale(tr(), 2.0f, 0.5).SetEase(Ease::Linear))
                        .SetLoops(2)
                        .OnComplete(Note("done"));
    driver.Frames(45);
    EXPECT_FLOAT_EQ(tr().localPosition().x, 100);
    EXPECT_FLOAT_EQ(tr().localScale().x, 1.5f);
    driver.Frames(16);
    EXPECT_NEAR(tr().localPosition().x, 100.0f / 30, 1e-3);
    EXPECT_FLOAT_EQ(tr().localScale().x, 1);
    driver.Frames(59);
    EXPECT_FLOAT_EQ(tr().localPosition().x, 100);
    EXPECT_FLOAT_EQ(tr().localScale().x, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"done@120"}));
}

// The way back covers 1 s to 2 s. Frame 75 is a quarter second into it, so y has dropped to 50
// while x still waits at 100. The callback at 0.5 s is passed again on frame 90.
TEST_F(TweenSequenceTest, AYoyoSequencePlaysBackwardsThroughItsCallbacks) {
    float x = 0, y = 0;
    Tweens::Sequence()
        .Append(Count(x, 100, 0.5))
        .AppendCallback(Note("middle"))
        .Append(Count(y, 100, 0.5))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("done"));
    driver.Frames(75);
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_NEAR(y, 50, 1e-3);
    driver.Frames(45);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"middle@30", "middle@90", "done@120"}));
}

TEST_F(TweenSequenceTest, ACallbackMayKillItsOwnSequence) {
    float x = 0, y = 0;
    // Frames keep counting across both passes, so the expected events are relative: the kill comes
    // 30 frames into a pass of 90, which is the current frame less 60.
    for (bool complete : {true, false}) {
        events.clear();
        x = y = 0;
        // Declared before it is assigned so that the callback can refer to it; the variable has to
        // live until the callback has run.
        TweenSequence sequence;
        sequence = Tweens::Sequence()
                       .Append(Count(x, 100, 0.5))
                       .AppendCallback([&sequence, complete] { sequence.Kill(complete); })
                       .AppendCallback(Note("later"))
                       .Append(Count(y, 100, 0.5))
                       .OnComplete(Note("done"));
        driver.Frames(90);
        EXPECT_FALSE(sequence.IsActive());
        if (complete) {
            EXPECT_EQ(events, (std::vector<std::string>{"later@" + std::to_string(Time::frameCount() - 60),
                                                        "done@" + std::to_string(Time::frameCount() - 60)}));
            EXPECT_EQ(y, 100);
        } else {
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(y, 0);
        }
    }
}

// At frame 15 x is halfway and the rest has not begun. Kill(true) brings both numbers to their
// ends and runs the remaining callbacks within the call, so they share frame 15, and the later
// frames must not run them again.
TEST_F(TweenSequenceTest, KillingASequenceWithCompletionRunsWhatIsLeftInOrder) {
    float x = 0, y = 0;
    auto sequence = Tweens::Sequence()
                        .Append(Count(x, 100, 0.5).OnComplete(Note("x")))
                        .AppendCallback(Note("middle"))
                        .Append(Count(y, 100, 0.5).OnComplete(Note("y")))
                        .AppendCallback(Note("last"))
                        .OnComplete(Note("done"));
    driver.Frames(15);
    sequence.Kill(true);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(events, (std::vector<std::string>{"x@15", "middle@15", "y@15", "last@15", "done@15"}));
    driver.Frames(60);
    EXPECT_EQ(events.size(), 5u);
}

// The refused tween is left out, so the sequence lasts the 0.5 s of y alone. The refusal neither
// stops the running tween, which reaches its end on frame 60, nor prevents later appends.
TEST_F(TweenSequenceTest, ARunningTweenCannotJoinASequence) {
    float x = 0, y = 0;
    auto running = Count(x, 1, 1);
    driver.Frames(1);
    auto sequence = Tweens::Sequence().Append(running).Append(Count(y, 1, 0.5));
    EXPECT_TRUE(Logged("Cannot append a tween to a sequence: the tween is already running or in a sequence"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.5);
    driver.Frames(59);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
}

}  // namespace
