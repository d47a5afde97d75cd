/*
 * Checks what the UI canvas draws, first as a list of recorded draw calls and then as real pixels
 * from the headless front end. A test puts its objects into build, calls Load to create them under
 * the canvas, runs a frame and looks at the result. The window is 540 by 960 and shows the canvas
 * at half scale, so sizes given in canvas units come out halved in draw calls and pixels.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/SdlFrontEnd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/DemoPixels.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

class CanvasRenderTest : public UiTest {
protected:
    // The recorder has the same size as the screen, so the expected rectangles can be worked out
    // from the window: a centred shape starts at (540 - width) / 2 and (960 - height) / 2.
    void SetUp() override {
        UiTest::SetUp();
        SetScreen(540, 960);
        CanvasSystem::SetRenderer(&renderer);
    }
    RecordingRenderer renderer{540, 960};
};

TEST_F(CanvasRenderTest, DrawsParentsBeforeChildrenAndSiblingsInOrder) {
    build = [](GameObject& root) {
        GameObject& panel = Child(root, "Panel", {400, 400});
        auto& image = panel.AddComponent<Image>();
        image.color = Color::Hex("#FFFFFF");
        image.cornerRadius = 24;
        image.outlineWidth = 4;
        image.outlineColor = Color::Hex("#8FB0FF");
        // Added after the image, yet its call must come first, or the shadow would cover the
        // panel.
        panel.AddComponent<Shadow>();
        Child(panel, "Coin", {64, 64}).AddComponent<Image>().sprite = "coin";
        Child(panel, "Hidden", {64, 64}).AddComponent<Image>();
        panel.FindChild("Hidden")->SetActive(false);
    };
    Load();
    driver.Frames(1);
    std::vector<std::string> kinds;
    for (auto& c : renderer.calls) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"shadow", "fill", "stroke", "sprite"}));
    // 400 units at half scale, centred in the window; the radius is scaled with it.
    EXPECT_EQ(renderer.calls[1].rect, (Rect{170, 380, 200, 200}));
    EXPECT_EQ(renderer.calls[1].detail, "12.000000");
    EXPECT_EQ(renderer.calls[3].detail, "coin");
    // The coin's 64 units become 32 pixels, centred at (540 - 32) / 2 = 254 and (960 - 32) / 2 =
    // 464.
    EXPECT_EQ(renderer.calls[3].rect, (Rect{254, 464, 32, 32}));
}

// Nested groups multiply with the image's own alpha: 0.5 x 0.5 x 0.8 = 0.2. Under a group of alpha
// 0 nothing is sent to the renderer at all, so a single call remains.
TEST_F(CanvasRenderTest, GroupAlphaMultipliesAndZeroSkipsTheSubtree) {
    build = [](GameObject& root) {
        GameObject& outer = Child(root, "Outer", {100, 100});
        outer.AddComponent<CanvasGroup>().alpha = 0.5f;
        GameObject& inner = Child(outer, "Inner", {100, 100});
        inner.AddComponent<CanvasGroup>().alpha = 0.5f;
        inner.AddComponent<Image>().color = Color(1, 0, 0, 0.8f);
        GameObject& gone = Child(root, "Gone", {100, 100});
        gone.AddComponent<CanvasGroup>().alpha = 0;
        Child(gone, "Under", {10, 10}).AddComponent<Image>();
    };
    Load();
    driver.Frames(1);
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_FLOAT_EQ(renderer.calls[0].color.a, 0.2f);
}

// Fill and outline are judged separately by their own alpha. The ring sends a stroke alone, its
// width of 6 units halved to 3 pixels; the blank image has a width too, but its outline colour is
// transparent, so it sends nothing.
TEST_F(CanvasRenderTest, ATransparentFillStillDrawsItsOutlineAndAnInvisibleImageNothing) {
    build = [](GameObject& root) {
        auto& ring = Child(root, "Ring", {100, 100}).AddComponent<Image>();
        ring.color = Color(1, 1, 1, 0);
        ring.outlineWidth = 6;
        auto& blank = Child(root, "Blank", {100, 100}).AddComponent<Image>();
        blank.color = Color(1, 1, 1, 0);
        blank.outlineWidth = 6;
        blank.outlineColor = Color(0, 0, 0, 0);
    };
    Load();
    driver.Frames(1);
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls[0].kind, "stroke");
    EXPECT_EQ(renderer.calls[0].detail, "3.000000");
}

TEST_F(CanvasRenderTest, ScrollListClipsItsRowsToTheViewport) {
    build = [](GameObject& root) {
        GameObject& list = Child(root, "List", {400, 300});
        GameObject& content = Child(list, "Content", {400, 1000}, {0, -100});
        // With anchors and pivot at the top centre, the content's position is measured from the
        // list's top edge, so -100 leaves 100 units free above it.
        RectTransform::Of(content).SetAnchors({0.5f, 1}, {0.5f, 1});
        RectTransform::Of(content).SetPivot({0.5f, 1});
        auto& scroll = list.AddComponent<ScrollRect>();
        scroll.content = RectTransform::Of(content);
        Child(content, "Row", {400, 100}).AddComponent<Image>();
    };
    Load();
    driver.Frames(1);
    std::vector<std::string> kinds;
    for (auto& c : renderer.calls) kinds.push_back(c.kind);
    // The clip has to be set before the rows and lifted after them, or later graphics would be cut
    // to the list as well.
    EXPECT_EQ(kinds, (std::vector<std::string>{"clip", "fill", "unclip"}));
    EXPECT_EQ(renderer.calls[0].rect, (Rect{170, 405, 200, 150}));
    // A gap above the first row is closed: the content's top meets the viewport's.
    auto& content = RectTransform::Of(*canvasObject->FindChild("List")->FindChild("Content"));
    // World units have their origin at the canvas centre with y upwards, so the top of the 300
    // unit list is at 150.
    EXPECT_NEAR(content.worldRect().y + content.worldRect().height, 150, 0.01f);
}

TEST_F(CanvasRenderTest, ButtonStatesTintItsGraphicWithoutChangingItsColour) {
    build = [](GameObject& root) {
        GameObject& b = Child(root, "Button", {300, 132});
        b.AddComponent<Image>().color = Color::Hex("#3D7BFD");
        b.AddComponent<Button>().SetInteractable(false);
    };
    Load();
    driver.Frames(1);
    Image& image = *canvasObject->FindChild("Button")->GetComponent<Image>();
    EXPECT_EQ(image.color, Color::Hex("#3D7BFD"));
    EXPECT_FLOAT_EQ(renderer.Of("fill")[0].color.a, 0.5f);
    canvasObject->FindChild("Button")->GetComponent<Button>()->SetInteractable(true);
    driver.Frames(1);
    // Reads the first fill again and expects the new colour, so the recorded calls must be those
    // of the latest frame.
    EXPECT_EQ(renderer.Of("fill")[0].color, Color::Hex("#3D7BFD"));
}

TEST_F(CanvasRenderTest, SliderAndToggleShowTheirValues) {
    build = [](GameObject& root) {
        GameObject& s = Child(root, "Slider", {400, 40});
        GameObject& fill = Child(s, "Fill", {0, 0});
        auto& slider = s.AddComponent<Slider>();
        slider.fillRect = RectTransform::Of(fill);
        // The maximum comes before the value because SetValue clamps to the range. 25 of 100 then
        // fills a quarter of the 400 units, which is the width of 100 checked below.
        slider.SetMaxValue(100);
        slider.SetValue(25);
        GameObject& t = Child(root, "Toggle", {60, 60});
        auto& check = Child(t, "Check", {40, 40}).AddComponent<Image>();
        auto& toggle = t.AddComponent<Toggle>();
        toggle.graphic = Handle<Graphic>(&check);
        toggle.SetIsOnWithoutNotify(false);
    };
    Load();
    driver.Frames(1);
    auto& fill = RectTransform::Of(*canvasObject->FindChild("Slider")->FindChild("Fill"));
    EXPECT_NEAR(fill.worldRect().width, 100, 0.01f);
    auto& slider = *canvasObject->FindChild("Slider")->GetComponent<Slider>();
    std::vector<float> seen;
    slider.onValueChanged.Add([&](float v) { seen.push_back(v); });
    // 250 is clamped to 100 and reported, 100 is no change and stays silent, and -3 is clamped to
    // 0 and reported.
    slider.SetValue(250);
    slider.SetValue(100);
    slider.SetValue(-3);
    EXPECT_EQ(seen, (std::vector<float>{100, 0}));
    Toggle& toggle = *canvasObject->FindChild("Toggle")->GetComponent<Toggle>();
    // The check mark is shown by enabling its graphic. This follows SetIsOn at once, with no frame
    // in between, and SetIsOnWithoutNotify updates it too.
    EXPECT_FALSE(toggle.graphic->enabled());
    toggle.SetIsOn(true);
    EXPECT_TRUE(toggle.graphic->enabled());
}

// The canvas drawn by the software renderer, read back as pixels.
class CanvasPixelTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreen(540, 960);
        target = CreateHeadlessFrontEnd(540, 960);
        // A fatal assertion returns from SetUp here, so a front end that could not be created is
        // not dereferenced below.
        ASSERT_NE(target, nullptr);
        CanvasSystem::SetRenderer(&target->GetRenderer());
        // An opaque, known background, so that a pixel of this colour proves that nothing was
        // drawn there.
        CanvasSystem::SetClearColor(Color::Hex("#F4F6FB"));
    }
    // Owns the renderer that the canvas draws with, so it has to stay alive while frames run.
    std::unique_ptr<FrontEnd> target;
};

// Samples one pixel at the edge and one in the centre for each mix of visible and transparent fill
// and outline. Where a part is transparent or has no width, the fill or the background has to show
// through.
TEST_F(CanvasPixelTest, FillAndOutlineEachShowOnTheirOwnAlpha) {
    struct Case {
        const char* name;
        Color fill;
        float outlineWidth;
        Color outline;
        const char* edge;    // the pixel just inside the rectangle's left edge
        const char* centre;
    };
    const Case cases[] = {
        {"ring", Color(1, 1, 1, 0), 12, Color::Hex("#3D7BFD"), "#3D7BFD", "#F4F6FB"},
        {"filled ring", Color::Hex("#E3ECFF"), 12, Color::Hex("#3D7BFD"), "#3D7BFD", "#E3ECFF"},
        {"fill only", Color::Hex("#E3ECFF"), 0, Color::Hex("#3D7BFD"), "#E3ECFF", "#E3ECFF"},
        {"transparent outline", Color(1, 1, 1, 0), 12, Color(0, 0, 0, 0), "#F4F6FB", "#F4F6FB"},
        {"nothing", Color(1, 1, 1, 0), 0, Color::Hex("#3D7BFD"), "#F4F6FB", "#F4F6FB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is captured by reference, which holds because Load runs the function within the
        // same pass of the loop.
        build = [&c](GameObject& root) {
            auto& image = Child(root, "Spot", {200, 200}).AddComponent<Image>();
            image.color = c.fill;
            image.cornerRadius = 20;
            image.outlineWidth = c.outlineWidth;
            image.outlineColor = c.outline;
        };
        Load();
        driver.Frames(1);
        PixelImage frame = target->GetRenderer().ReadPixels();
        // 200 units at half scale: window pixels 220 to 320 across the centre row.
        EXPECT_TRUE(demo::Near(frame, {222, 480}, c.edge));
        EXPECT_TRUE(demo::Near(frame, {270, 480}, c.centre));
    }
}

}  // namespace
