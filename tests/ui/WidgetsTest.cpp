/*
 * Steps UI components through frames and checks what they do to the objects they sit on. A test
 * that needs a scene assigns build, which creates the objects under a root when Load runs, and
 * then drives the scene by stepping frames, changing the screen or calling a component directly.
 * Pointers set inside build are empty until Load, so the order is build, Load, then drive and
 * check. Screen, time scale, accelerometer reading and event bus are static state outside the
 * objects, so tests set them explicitly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "engine/Accelerometer.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"
#include "ui/FakeLoadingSpinner.h"
#include "ui/FollowPoint.h"
#include "ui/HideController.h"
#include "ui/HorizontalLayoutUpdater.h"
#include "ui/SafeAreaFit.h"
#include "ui/SelectItemPanel.h"
#include "ui/ShakeDetection.h"
#include "ui/TextContainerFitter.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

class WidgetsTest : public UiTest {};

// Counts the OnShake calls that arrive over the event bus. The subscription lasts exactly as long
// as the object, so a listener local to a test is taken off the bus when the test ends.
struct ShakeListener : IInputHandler {
    int shakes = 0;
    ShakeListener() { EventBusSystem::EventBus::Subscribe(this); }
    ~ShakeListener() override { EventBusSystem::EventBus::Unsubscribe(this); }
    void OnPointerDown() override {}
    void OnPointerUp() override {}
    void OnShake() override { ++shakes; }
};

// The tolerance allows for expected anchors written to seven decimals, such as 0.0354167 for
// 34/960.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

}  // namespace

// Anchors are the safe edges as fractions of the area, measured from the area's own corner. First
// case: 50/2400 = 0.0208333 and (50 + 2250)/2400 = 0.9583333. Last case: (-892 + 960)/1920 =
// 0.0354167 and (68 + 1720)/1920 = 0.93125. Centered, the tall area drops its bottom inset and
// ends at 2250/2400 = 0.9375, while the wide one gets the 80 on both sides: 80/2400 and 1 -
// 80/2400.
TEST(SafeAreaFitTest, AnchorsFollowTheSafeAreaPlainOrCentered) {
    struct Case {
        engine::Rect safe, area;
        bool centered;
        Vector2 min, max;
    };
    // A tall portrait area 50 short at the bottom and 100 at the top, a wide one 80 short at the left,
    // and an area whose corner is not at the origin.
    const Case cases[] = {
        {{0, 50, 1080, 2250}, {0, 0, 1080, 2400}, false, {0, 0.0208333f}, {1, 0.9583333f}},
        {{0, 50, 1080, 2250}, {0, 0, 1080, 2400}, true, {0, 0}, {1, 0.9375f}},
        {{80, 0, 2320, 1080}, {0, 0, 2400, 1080}, false, {0.0333333f, 0}, {1, 1}},
        {{80, 0, 2320, 1080}, {0, 0, 2400, 1080}, true, {0.0333333f, 0}, {0.9666667f, 1}},
        {{-540, -892, 1080, 1720}, {-540, -960, 1080, 1920}, false, {0, 0.0354167f}, {1, 0.9312500f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.width << "x" << c.area.height << (c.centered ? " centered" : " plain"));
        auto anchors = SafeAreaFit::AnchorsFor(c.safe, c.area, c.centered);
        // An assertion that ends the test, because the next lines dereference the optional.
        ASSERT_TRUE(anchors);
        ExpectNear(anchors->min, c.min);
        ExpectNear(anchors->max, c.max);
    }
    // An empty safe area, or an area without height to divide by, gives no anchors at all rather
    // than zero ones.
    EXPECT_FALSE(SafeAreaFit::AnchorsFor({0, 0, 0, 0}, {0, 0, 1080, 1920}, false));
    EXPECT_FALSE(SafeAreaFit::AnchorsFor({0, 0, 1080, 1920}, {0, 0, 1080, 0}, true));
}

// The safe area is measured on the screen from its top; the canvas keeps its shape, so a notch and a
// bar inside the bars of a taller screen take nothing from it. Fitted once: a later resize leaves the
// anchors, and a screen without size on the first frame keeps the built ones.
TEST_F(WidgetsTest, SafeAreaFitFitsOnceOnItsFirstFrameWithinTheCanvas) {
    RectTransform* fitted = nullptr;
    // Captures fitted by reference and runs again on the later loads, so fitted then points at the
    // newest object.
    build = [&](GameObject& root) {
        fitted = &RectTransform::CreateFilling(root, "SafeArea");
        fitted->gameObject().AddComponent<SafeAreaFit>();
    };
    SetScreen(540, 960);
    // From the top, the area starts at 66 and ends at 66 + 860 = 926, which leaves 34 below it.
    // Anchors count from the bottom: 34/960 = 0.0354167 and 1 - 66/960 = 0.93125.
    engine::Application::SetSafeArea({0, 66, 540, 860});
    Load();
    driver.Frames(1);
    ExpectNear(fitted->anchorMin(), {0, 0.0354167f});
    ExpectNear(fitted->anchorMax(), {1, 0.93125f});
    SetScreen(1080, 1920);
    driver.Frames(2);
    ExpectNear(fitted->anchorMax(), {1, 0.93125f});

    // A 9:16 canvas on this screen leaves bars of (2400 - 1920)/2 = 240 at each end. The insets,
    // 100 at the top and 2400 - 2350 = 50 at the bottom, fall inside them, so the anchors span the
    // whole canvas.
    SetScreen(1080, 2400);
    engine::Application::SetSafeArea({0, 100, 1080, 2250});
    Load();
    driver.Frames(1);
    ExpectNear(fitted->anchorMin(), {0, 0});
    ExpectNear(fitted->anchorMax(), {1, 1});

    SetScreen(0, 0);
    Load();
    driver.Frames(1);
    ExpectNear(fitted->anchorMin(), {0, 0});
    ExpectNear(fitted->anchorMax(), {1, 1});
}

TEST_F(WidgetsTest, HorizontalLayoutUpdaterLaysTheRowOutOnceAtTheEndOfTheFrameItShows) {
    GameObject* row = nullptr;
    RectTransform *first = nullptr, *second = nullptr;
    build = [&](GameObject& root) {
        row = &Child(root, "Row", {600, 100});
        auto& group = row->AddComponent<engine::HorizontalLayoutGroup>();
        group.spacing = 20;
        // With the group off from the start, the row can be laid out only through the updater.
        group.SetEnabled(false);
        first = &RectTransform::Of(Child(*row, "A", {100, 100}));
        second = &RectTransform::Of(Child(*row, "B", {100, 100}));
        row->AddComponent<HorizontalLayoutUpdater>();
    };
    Load();
    driver.Frames(1);
    auto* group = row->GetComponent<engine::HorizontalLayoutGroup>();
    EXPECT_FALSE(group->enabled());
    // The first child's width of 100 plus the spacing of 20.
    EXPECT_NEAR(second->worldRect().x - first->worldRect().x, 120, 0.01);

    // Moved while the group is off, the row stays where it is until it is shown again.
    second->SetAnchoredPosition({0, 0});
    const float moved = second->worldRect().x;
    driver.Frames(2);
    // Exact comparison, since nothing may write the position in these two frames.
    EXPECT_EQ(second->worldRect().x, moved);
    EXPECT_NE(second->worldRect().x - first->worldRect().x, 120);
    // Going inactive and active again is what makes the updater lay the row out a second time;
    // afterwards the group must be off again.
    row->SetActive(false);
    row->SetActive(true);
    driver.Frames(1);
    EXPECT_NEAR(second->worldRect().x - first->worldRect().x, 120, 0.01);
    EXPECT_FALSE(group->enabled());
}

TEST_F(WidgetsTest, TextContainerGrowsWithItsTextByTheNextFrame) {
    RectTransform* container = nullptr;
    engine::Text* text = nullptr;
    build = [&](GameObject& root) {
        GameObject& box = Child(root, "Box", {400, 10});
        container = &RectTransform::Of(box);
        RectTransform& inner = RectTransform::CreateFilling(box, "Text");
        text = &inner.gameObject().AddComponent<engine::Text>();
        text->text = "One line";
        box.AddComponent<Dorsk::TextContainerFitter>();
    };
    Load();
    driver.Frames(1);
    const float oneLine = container->size().y;
    // The box is built 10 high, so a larger height shows that the fitter has resized it.
    EXPECT_GT(oneLine, 10);
    EXPECT_FLOAT_EQ(oneLine, text->preferredHeight());

    text->text = "A text long enough to be wrapped on a first line, a second line and then a third line too";
    driver.Frames(1);
    // Two lines would give about twice the single height, so 2.5 is passed only from the third
    // line on. The wrapping comes from the box width of 400.
    EXPECT_GT(container->size().y, 2.5f * oneLine);
    EXPECT_FLOAT_EQ(container->size().y, text->preferredHeight());
}

TEST_F(WidgetsTest, FollowPointKeepsItsObjectOnTheTarget) {
    GameObject *target = nullptr, *follower = nullptr;
    build = [&](GameObject& root) {
        target = &Child(root, "Target", {10, 10}, {100, 200});
        follower = &Child(root, "Follower", {10, 10});
        follower->AddComponent<FollowPoint>().target = target;
    };
    Load();
    driver.Frames(1);
    // One frame must be enough for an exact match, here and after the move, so a follower that
    // eased towards its target would fail.
    EXPECT_EQ(follower->transform().position(), target->transform().position());
    RectTransform::Of(*target).SetAnchoredPosition({-300, 40});
    driver.Frames(1);
    EXPECT_EQ(follower->transform().position(), target->transform().position());
}

TEST_F(WidgetsTest, TwoPressesHideThenShowEveryUnlockedPanel) {
    HideController *button = nullptr, *locked = nullptr, *other = nullptr;
    build = [&](GameObject& root) {
        // Returns the address of the component, which stays valid because the object under root
        // owns it; the lambda itself is used only while build runs.
        auto panel = [&root](const char* name, bool isLocked) {
            GameObject& object = Child(root, name, {10, 10});
            object.AddComponent<engine::CanvasGroup>();
            auto& controller = object.AddComponent<HideController>();
            controller.isHideLocked = isLocked;
            return &controller;
        };
        button = panel("Button", false);
        locked = panel("Locked", true);
        other = panel("Other", false);
    };
    Load();
    auto group = [](HideController* c) { return c->gameObject().GetComponent<engine::CanvasGroup>(); };

    // One press reaches the other controllers too. No frame is stepped before the checks, so the
    // panels must have changed by the time the call returns.
    button->SetHidePanels();
    for (HideController* hidden : {button, other}) {
        EXPECT_EQ(group(hidden)->alpha, 0);
        EXPECT_FALSE(group(hidden)->interactable);
    }
    EXPECT_EQ(group(locked)->alpha, 1);
    EXPECT_TRUE(group(locked)->interactable);

    button->SetHidePanels();
    for (HideController* shown : {button, other, locked}) {
        EXPECT_EQ(group(shown)->alpha, 1);
        EXPECT_TRUE(group(shown)->interactable);
    }
    // A locked one still sends: its first press hides the others.
    locked->SetHidePanels();
    EXPECT_EQ(group(other)->alpha, 0);
}

TEST_F(WidgetsTest, ASpinnerKeepsTurningWhileTheGameClockStands) {
    GameObject* spinner = nullptr;
    build = [&](GameObject& root) {
        spinner = &Child(root, "Spinner", {80, 80});
        spinner->AddComponent<FakeLoadingSpinner>().duration = 1;
    };
    // Stops the scaled clock before the scene loads, so any turning has to come from unscaled
    // time.
    engine::Time::SetTimeScale(0);
    Load();
    driver.Frames(1);
    const float start = spinner->transform().rotation();
    driver.Seconds(0.25);
    // The angle falls as the spinner turns and may wrap, so 720 keeps the difference positive for
    // fmod: from 10 to 280 gives -270 + 720 = 450, which is 90. With a duration of 1, a quarter
    // second is a quarter turn; the 8 degrees allow for frame steps.
    const float quarter = std::fmod(start - spinner->transform().rotation() + 720, 360);
    EXPECT_NEAR(quarter, 90, 8);
    driver.Seconds(1.5);
    // 1.75 seconds have passed since start, that is 630 degrees, or 270 after the full turn is
    // taken off.
    EXPECT_NEAR(std::fmod(start - spinner->transform().rotation() + 720, 360), 90 + 180, 8);
    // The time scale is static and would stay at zero for the tests that follow. The checks above
    // are EXPECTs, which do not leave the test early, so a failed one still gets here.
    engine::Time::SetTimeScale(1);
}

TEST_F(WidgetsTest, ShakesCloserThanTheIntervalGiveOneReport) {
    ShakeDetection* detection = nullptr;
    build = [&](GameObject& root) {
        detection = &Child(root, "Shake", {1, 1}).AddComponent<ShakeDetection>();
        detection->shakeDetectionThreshold = 2;
        detection->minShakeInterval = 0.5f;
    };
    Load();
    ShakeListener listener;
    auto shake = [this] {
        // The reading has length sqrt(2.5² + 1²) = 2.69, above the threshold of 2. It lasts one
        // frame and then returns to rest, so each call is a single spike.
        engine::Accelerometer::SetReading({0, 2.5f, -1});
        driver.Frames(1);
        engine::Accelerometer::SetReading(engine::Accelerometer::kAtRest);
    };
    // Within the interval of the start: not reported.
    shake();
    EXPECT_EQ(listener.shakes, 0);
    driver.Seconds(1);
    shake();
    // 0.2 seconds is less than the interval of 0.5, so the second of these two shakes is dropped.
    driver.Seconds(0.2);
    shake();
    EXPECT_EQ(listener.shakes, 1);
    int lines = 0;
    // Adds the comparison as 0 or 1, to check that the log line, like the event, comes once.
    for (const auto& line : logs) lines += line.message == "Shake!";
    EXPECT_EQ(lines, 1);
    // Below the threshold nothing is reported, and an inactive detector reads nothing.
    driver.Seconds(1);
    engine::Accelerometer::SetReading({0, 1.9f, 0});
    driver.Frames(1);
    // The second waited above has used up the interval, so only this flag can hold back the strong
    // shake that follows.
    detection->isActive = false;
    shake();
    EXPECT_EQ(listener.shakes, 1);
}

TEST_F(WidgetsTest, SelectingATabShowsItsContentAndFrameAndHidesTheOthers) {
    std::vector<SelectItemPanel*> tabs;
    build = [&](GameObject& root) {
        for (int i = 0; i < 3; ++i) {
            GameObject& tab = Child(root, "Tab" + std::to_string(i), {100, 100});
            auto& panel = tab.AddComponent<SelectItemPanel>();
            panel.index = i;
            panel.frame = &tab.AddComponent<engine::Image>();
            panel.content = &Child(root, "Content" + std::to_string(i), {10, 10});
            panel.active = "frame_on";
            panel.inActive = "frame_off";
            tabs.push_back(&panel);
        }
    };
    Load();
    // No frame runs after Open, so the switch must be complete when it returns, for the opened tab
    // and for the two it was not called on.
    tabs[2]->Open();
    for (SelectItemPanel* tab : tabs) {
        SCOPED_TRACE(tab->index);
        EXPECT_EQ(tab->content->activeSelf(), tab->index == 2);
        EXPECT_EQ(tab->frame->sprite, tab->index == 2 ? "frame_on" : "frame_off");
    }
}
