/*
 * Plays the button, attention-loop, difficulty and shop animations frame by frame and checks
 * scale, place and alpha at chosen moments. Each scene test stores a `build` function, calls Load
 * to have the scene made from it, and then steps time through `driver`. The pointers a test
 * captures are therefore set only once Load has run. Linear eases are chosen where a value
 * half-way through a tween is checked, so that the expected number is plain arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "support/UiTest.h"
#include "ui/ButtonAnimation.h"
#include "ui/ButtonPressAnimation.h"
#include "ui/DifficultySelectionController.h"
#include "ui/ShopController.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

class AnimationsTest : public UiTest {
protected:
    // Reads x alone, which stands for the whole scale as long as the animations scale evenly.
    float ScaleOf(GameObject& o) const { return o.transform().localScale().x; }
};

}  // namespace

TEST(ButtonPressShareTest, TheShareStillToGoIsProportionalAndClamped) {
    struct Case {
        float scale, pressScale, share;
    };
    // The values follow (1 - scale) / (1 - pressScale), held between 0 and 1. For 0.95 of 0.9 that
    // is 0.05 / 0.1 = 0.5, and for 1.05 of 1.1 it is -0.05 / -0.1 = 0.5, so buttons that grow when
    // pressed work too. A scale beyond the pressed one gives 1, and one on the far side of rest
    // gives 0.
    const Case cases[] = {
        {1.0f, 0.9f, 0},    {0.9f, 0.9f, 1},   {0.95f, 0.9f, 0.5f}, {1.05f, 1.1f, 0.5f},
        {0.85f, 0.9f, 1},   {1.02f, 0.9f, 0},  {1.2f, 1.1f, 1},     {0.98f, 1.1f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " of " << c.pressScale);
        EXPECT_NEAR(ButtonPressAnimation::PressedShare(c.scale, c.pressScale), c.share, 1e-5);
    }
}

// Released half-way, the button returns in half the release time; pressed again during the
// return, it continues from where it is and takes the rest of the press time.
TEST_F(AnimationsTest, APressReversesFromWhereverTheScaleIs) {
    ButtonPressAnimation* press = nullptr;
    GameObject* panel = nullptr;
    build = [&](GameObject& root) {
        panel = &Child(root, "Button", {300, 132});
        press = &panel->AddComponent<ButtonPressAnimation>();
        press->panel = panel;
        press->pointerDownScale = 0.9f;
        press->pointerDownTime = 0.2f;
        press->pointerDownEase = engine::Ease::Linear;
        press->pointerUpTime = 0.4f;
        press->pointerUpEase = engine::Ease::Linear;
    };
    Load();
    press->PointerDown();
    // Half of the 0.2 s press: the scale has gone half the way from 1 to 0.9.
    driver.Seconds(0.1);
    EXPECT_NEAR(ScaleOf(*panel), 0.95f, 0.002f);

    // Half pressed, so the way back takes half of 0.4 s. After 0.1 s of those 0.2 s the scale has
    // regained half of the missing 0.05, which is 0.975.
    press->PointerUp();
    driver.Seconds(0.1);
    EXPECT_NEAR(ScaleOf(*panel), 0.975f, 0.002f);
    driver.Seconds(0.1);
    EXPECT_FLOAT_EQ(ScaleOf(*panel), 1);

    // This time the press runs to its end at 0.9, and 0.2 s of the 0.4 s release bring the scale
    // back to 0.95. The second press has half its way to go and needs 0.1 s, where a press timed
    // from the start would still be short of 0.9.
    press->PointerDown();
    driver.Seconds(0.2);
    press->PointerUp();
    driver.Seconds(0.2);
    EXPECT_NEAR(ScaleOf(*panel), 0.95f, 0.002f);
    press->PointerDown();
    driver.Seconds(0.1);
    EXPECT_FLOAT_EQ(ScaleOf(*panel), 0.9f);
}

// With the pressed scale equal to the rest scale there is no distance to take a share of, so the
// component disables itself and logs the reason.
TEST_F(AnimationsTest, APressScaleOfOneIsRefusedWhenTheSceneIsBuilt) {
    ButtonPressAnimation* press = nullptr;
    GameObject* panel = nullptr;
    build = [&](GameObject& root) {
        panel = &Child(root, "Flat", {300, 132});
        press = &panel->AddComponent<ButtonPressAnimation>();
        press->panel = panel;
        press->pointerDownScale = 1;
    };
    Load();
    EXPECT_FALSE(press->enabled());
    EXPECT_TRUE(Logged("ButtonPressAnimation on Flat refused: its press scale is the rest scale 1"));
    // The handlers are called directly, which a disabled component does not prevent; they too must
    // leave the scale alone.
    press->PointerDown();
    driver.Seconds(0.2);
    press->PointerUp();
    driver.Seconds(0.2);
    EXPECT_EQ(ScaleOf(*panel), 1);
}

// Five frames after the first, the items' loops start objectsDelay apart; a loop lasts
// 2 x 0.5 s of bounce, the pulse inserted at 0.9 s for 2 x 0.2 s, and 1.5 s of rest: 2.8 s.
TEST_F(AnimationsTest, TheAttentionLoopsStartInTurnAndLastTwoPointEightSeconds) {
    std::vector<RectTransform*> items, flashes;
    build = [&](GameObject& root) {
        auto& animation = Child(root, "Animation", {1, 1}).AddComponent<ButtonAnimation>();
        animation.objectsDelay = 0.3f;
        animation.moveYValue = 30;
        animation.moveYDuration = 0.5f;
        animation.moveYEase = engine::Ease::Linear;
        animation.scaleValue = 1.2f;
        animation.scaleDuration = 0.2f;
        animation.scaleEase = engine::Ease::Linear;
        animation.flashFromX = -200;
        animation.flashToX = 200;
        animation.flashDuration = 0.5f;
        for (int i = 0; i < 3; ++i) {
            // Each item rests at a height of its own, 0, 200 or 400, so its start shows as a
            // departure from that height. The flash is parked at x -500, away from both ends of
            // its run, so that its first placement can be seen; its y of 7 must survive the run.
            GameObject& item = Child(root, "Item" + std::to_string(i), {300, 132}, {0, 200.0f * i});
            items.push_back(&RectTransform::Of(item));
            flashes.push_back(&RectTransform::Of(Child(item, "Flash", {40, 132}, {-500, 7})));
            animation.listOfObjects.push_back({items.back(), flashes.back()});
        }
    };
    Load();
    const double step = driver.step();
    // Frame by frame: when each item first moves, when the first one's flash is put at its start,
    // and the first item's height and scale against the time since it started.
    std::vector<double> started(3, -1);
    double flashed = -1;
    std::vector<std::pair<double, float>> heights, scales;
    // Seven seconds at 60 frames each, enough for one loop of 2.8 s and the bounce and pulse of
    // the next.
    for (int frame = 1; frame <= 60 * 7; ++frame) {
        driver.Frames(1);
        const double now = frame * step;
        // A started tween shows its first movement one frame later, so one step is taken off to
        // get the moment of the start.
        for (int i = 0; i < 3; ++i)
            if (started[i] < 0 && items[i]->anchoredPosition().y != 200.0f * i) started[i] = now - step;
        if (flashed < 0 && flashes[0]->anchoredPosition().x != -500) flashed = now;
        // Sample times count from the first item's own start, which frees the checks below from
        // the five-frame wait.
        if (started[0] >= 0) {
            heights.push_back({now - started[0], items[0]->anchoredPosition().y});
            scales.push_back({now - started[0], items[0]->transform().localScale().x});
        }
    }
    EXPECT_NEAR(started[0], 5 * step, step * 1.01);
    EXPECT_NEAR(started[1] - started[0], 0.3, step * 1.01);
    EXPECT_NEAR(started[2] - started[1], 0.3, step * 1.01);
    EXPECT_NEAR(flashed - started[0], 0.66, step * 1.01);
    EXPECT_EQ(flashes[0]->anchoredPosition().y, 7);

    // Gives the first sample at or after `t`, with 1e-6 s of slack for rounding in the frame
    // times. A time past the last sample gives the last value.
    auto at = [](const std::vector<std::pair<double, float>>& samples, double t) {
        for (const auto& [time, value] : samples)
            if (time >= t - 1e-6) return value;
        return samples.back().second;
    };
    // The bounce covers 30 units in 0.5 s, about 1 unit a frame, so a tolerance of 1.5 forgives a
    // sample one frame late. The pulse changes the scale by 0.2 in 0.2 s, about 0.017 a frame,
    // hence 0.02.
    EXPECT_NEAR(at(heights, 0.5), 30, 1.5);
    EXPECT_NEAR(at(heights, 1.0), 0, 1.5);
    // The pulse starts at 0.9 s, while the bounce is still coming down, peaks at 1.1 s and is over
    // at 1.3 s.
    EXPECT_NEAR(at(scales, 0.9), 1, 0.02);
    EXPECT_NEAR(at(scales, 1.1), 1.2f, 0.02);
    EXPECT_NEAR(at(scales, 1.3), 1, 0.02);
    EXPECT_NEAR(at(heights, 2.75), 0, 1e-3);
    // The second loop repeats the first 2.8 s later: the top of the bounce at 3.3 s and of the
    // pulse at 3.9 s.
    EXPECT_NEAR(at(heights, 2.8 + 0.5), 30, 1.5);
    EXPECT_NEAR(at(scales, 2.8 + 1.1), 1.2f, 0.02);
}

// The loops hold the items by handle: removing the component, or an item, mid-loop touches
// nothing that is gone.
TEST_F(AnimationsTest, TheAttentionLoopOutlivesItsComponentAndEndsWithItsItem) {
    ButtonAnimation* animation = nullptr;
    GameObject *kept = nullptr, *removed = nullptr;
    build = [&](GameObject& root) {
        animation = &Child(root, "Animation", {1, 1}).AddComponent<ButtonAnimation>();
        animation->moveYValue = 30;
        animation->moveYDuration = 0.3f;
        animation->scaleDuration = 0.2f;
        for (GameObject** item : {&kept, &removed}) {
            *item = &Child(root, item == &kept ? "Kept" : "Removed", {300, 132});
            GameObject& flash = Child(**item, "Flash", {40, 132});
            animation->listOfObjects.push_back({&RectTransform::Of(**item), &RectTransform::Of(flash)});
        }
    };
    Load();
    driver.Seconds(0.4);
    // The component goes while the kept item's loop is under way. The other item first loses only
    // its flash and then, half a second later, itself, so both kinds of loss are met.
    GameObject::Destroy(animation);
    GameObject::Destroy(removed->FindChild("Flash"));
    driver.Seconds(0.5);
    GameObject::Destroy(removed);
    // Measured only from here on, after the first bounce of 2 x 0.3 s has ended. Reaching 30 again
    // therefore shows that the loop repeats without its component.
    float highest = 0;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        driver.Frames(1);
        highest = std::max(highest, RectTransform::Of(*kept).anchoredPosition().y);
    }
    EXPECT_NEAR(highest, 30, 1.5);
}

// The buttons start invisible 20 low and end visible 40 below their places, one after another.
TEST_F(AnimationsTest, DifficultyButtonsEnterInTurnAndEndFortyUnitsLow) {
    DifficultySelectionController* entrance = nullptr;
    std::vector<GameObject*> buttons;
    build = [&](GameObject& root) {
        entrance = &Child(root, "Entrance", {1, 1}).AddComponent<DifficultySelectionController>();
        entrance->duration = 0.3f;
        entrance->durationOffset = 0.25f;
        for (int i = 0; i < 3; ++i) {
            GameObject& button = Child(root, "Button" + std::to_string(i), {600, 132}, {0, 300.0f - 200 * i});
            entrance->buttons.push_back({&button, &button.AddComponent<engine::CanvasGroup>()});
            buttons.push_back(&button);
        }
    };
    Load();
    // OnSceneStart puts the buttons in their hidden state and OnSceneLoaded plays the entrance;
    // the checks between the two see the buttons before anything moves.
    entrance->OnSceneStart();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->GetComponent<engine::CanvasGroup>()->alpha, 0);
        EXPECT_FLOAT_EQ(buttons[i]->transform().position().y, 300.0f - 200 * i - 20);
    }
    // The entrance runs in real time: the game clock standing does not hold it.
    engine::Time::SetTimeScale(0.5);
    entrance->OnSceneLoaded();
    // The buttons start 0.25 s apart, at 0, 0.25 and 0.5 s. At 0.2 s only the first is showing,
    // and at 0.3 s the second has joined it. On the halved game clock 0.3 s would count as 0.15 s
    // and the second would still be invisible.
    driver.Seconds(0.2);
    EXPECT_GT(buttons[0]->GetComponent<engine::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(buttons[1]->GetComponent<engine::CanvasGroup>()->alpha, 0);
    driver.Seconds(0.1);
    EXPECT_GT(buttons[1]->GetComponent<engine::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(buttons[2]->GetComponent<engine::CanvasGroup>()->alpha, 0);
    engine::Time::SetTimeScale(1);
    driver.Seconds(1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i]->GetComponent<engine::CanvasGroup>()->alpha, 1);
        // The end is 40 below the place given in `build`, not below the lowered start: the first
        // button goes from 280 to 260.
        EXPECT_FLOAT_EQ(buttons[i]->transform().position().y, 300.0f - 200 * i - 40);
        EXPECT_FLOAT_EQ(ScaleOf(*buttons[i]), 1);
    }
}

// Closing the scene mid-entrance, or losing a button, leaves the entrance nothing to touch.
TEST_F(AnimationsTest, AnEntranceCutShortTouchesNothingThatIsGone) {
    DifficultySelectionController* entrance = nullptr;
    ShopController* shop = nullptr;
    std::vector<GameObject*> buttons;
    build = [&](GameObject& root) {
        GameObject& holder = Child(root, "Entrance", {1, 1});
        entrance = &holder.AddComponent<DifficultySelectionController>();
        shop = &holder.AddComponent<ShopController>();
        for (int i = 0; i < 3; ++i) {
            GameObject& button = Child(root, "Button" + std::to_string(i), {600, 132});
            auto& group = button.AddComponent<engine::CanvasGroup>();
            // Both controllers hold the same groups, so one destroyed button is a loss to each of
            // them.
            entrance->buttons.push_back({&button, &group});
            shop->allItems.push_back(&group);
            buttons.push_back(&button);
        }
    };
    Load();
    entrance->OnSceneStart();
    entrance->OnSceneLoaded();
    shop->OnSceneLoaded();
    GameObject::Destroy(buttons[1]);
    driver.Seconds(1);
    // The third button still arrives, so a missing one does not stop those after it.
    EXPECT_EQ(buttons[2]->GetComponent<engine::CanvasGroup>()->alpha, 1);
    // Started again with the destroyed button still listed, then cut off by a new Load. No value
    // is checked after that: the last second only gives leftover tweens the chance to run.
    entrance->OnSceneStart();
    entrance->OnSceneLoaded();
    shop->OnSceneLoaded();
    Load();
    driver.Seconds(1);
}

TEST_F(AnimationsTest, ShopItemsAppearInTurnWithOnePulse) {
    ShopController* shop = nullptr;
    std::vector<GameObject*> items;
    build = [&](GameObject& root) {
        shop = &Child(root, "Shop", {1, 1}).AddComponent<ShopController>();
        shop->scaleValue = 1.2f;
        shop->scaleDuration = 0.2f;
        shop->fadeDuration = 0.2f;
        shop->delay = 0.5f;
        for (int i = 0; i < 2; ++i) {
            GameObject& item = Child(root, "Item" + std::to_string(i), {300, 300}, {0, 200.0f * i});
            shop->allItems.push_back(&item.AddComponent<engine::CanvasGroup>());
            items.push_back(&item);
        }
    };
    Load();
    shop->OnStart();
    auto alpha = [&](int i) { return items[i]->GetComponent<engine::CanvasGroup>()->alpha; };
    EXPECT_EQ(alpha(0), 0);
    EXPECT_EQ(alpha(1), 0);
    shop->OnSceneLoaded();
    // At 0.2 s the fade is complete and the pulse is at its top; the pulse needs another 0.2 s to
    // return to 1. The second item waits for the 0.5 s delay.
    driver.Seconds(0.2);
    EXPECT_EQ(alpha(0), 1);
    EXPECT_NEAR(ScaleOf(*items[0]), 1.2f, 0.02f);
    EXPECT_EQ(alpha(1), 0);
    driver.Seconds(0.5);
    EXPECT_GT(alpha(1), 0);
    EXPECT_FLOAT_EQ(ScaleOf(*items[0]), 1);
    // Now at 1.2 s, past the 0.9 s at which the second item's pulse ends.
    driver.Seconds(0.5);
    EXPECT_EQ(alpha(1), 1);
    EXPECT_FLOAT_EQ(ScaleOf(*items[1]), 1);
    // Unlike the difficulty buttons, shop items keep their place.
    EXPECT_FLOAT_EQ(items[1]->transform().position().y, 200);
}
