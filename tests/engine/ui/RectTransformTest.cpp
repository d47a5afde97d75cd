/*
 * Checks how anchors, pivot, offsets and scale turn into world rectangles, and how window pixels
 * map to canvas units and back. The canvas has a reference area of 1080 by 1920 with its origin in
 * the middle and y pointing up, which is the basis of the numbers below. Most tests build one or
 * two rectangles, load the canvas and compare against values worked out by hand. The last one
 * compares a changed hierarchy with a newly built one, to catch kept values that were not renewed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

class RectTransformTest : public UiTest {};

// Compares field by field with a small tolerance, since anchors and scales are multiplied in
// floating point.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    // The canvas spans x -540..540 and y -960..960.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect world;
    };
    // In the second case the pivot is the box's upper left corner: (-540 + 48, 960 - 48) = (-492,
    // 912), and 100 of height puts the lower edge at 812. With stretched anchors sizeDelta is
    // added to the parent's size, so -96 in the fourth case gives 1080 - 96 = 984 by 1920 - 96 =
    // 1824.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {-100, -50, 200, 100}},
        {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {48, -48}, {-492, 812, 200, 100}},
        {{1, 0}, {1, 0}, {1, 0}, {200, 100}, {0, 0}, {340, -960, 200, 100}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-96, -96}, {0, 0}, {-492, -912, 984, 1824}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 132}, {0, 48}, {-540, -912, 1080, 132}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {5, 5}, {5, 5, 10, 10}},
    };
    for (const Case& c : cases) {
        build = [&](GameObject& root) {
            auto& rt = RectTransform::Of(root.CreateChild("Box"));
            rt.SetAnchors(c.anchorMin, c.anchorMax);
            rt.SetPivot(c.pivot);
            rt.SetSizeDelta(c.sizeDelta);
            rt.SetAnchoredPosition(c.anchored);
        };
        Load();
        ExpectRect(RectTransform::Of(*canvasObject->FindChild("Box")).worldRect(), c.world);
    }
}

TEST_F(RectTransformTest, ChildKeepsItsAnchoredPlaceWhenTheParentIsResized) {
    build = [](GameObject& root) {
        GameObject& panel = Child(root, "Panel", {400, 400});
        auto& corner = RectTransform::Of(Child(panel, "Corner", {50, 50}, {-10, -10}));
        corner.SetAnchors({1, 1}, {1, 1});
        corner.SetPivot({1, 1});
    };
    Load();
    GameObject& panel = *canvasObject->FindChild("Panel");
    auto& corner = RectTransform::Of(*panel.FindChild("Corner"));
    // The panel's upper right corner is at (200, 200); 10 inwards and 50 for the size leave 140 on
    // both axes.
    ExpectRect(corner.worldRect(), {140, 140, 50, 50});
    RectTransform::Of(panel).SetSizeDelta({600, 200});
    // The corner is now at (300, 100), giving 300 - 10 - 50 = 240 and 100 - 10 - 50 = 40 without
    // the child being touched.
    ExpectRect(corner.worldRect(), {240, 40, 50, 50});
    EXPECT_EQ(corner.anchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformTest, TransformPositionsMoveTheAnchoredPosition) {
    build = [](GameObject& root) {
        auto& rt = RectTransform::Of(Child(root, "Box", {100, 100}));
        rt.SetAnchors({0, 0}, {0, 0});
    };
    Load();
    GameObject& box = *canvasObject->FindChild("Box");
    auto& rt = RectTransform::Of(box);
    // Anchored at the canvas's lower-left corner, which is world (-540, -960).
    EXPECT_EQ(box.transform().localPosition(), Vector3(-540, -960, 0));
    box.transform().SetPosition({0, 0, 0});
    // The anchored position is measured from the anchor, so the world origin is 540 right of it
    // and 960 above.
    EXPECT_EQ(rt.anchoredPosition(), Vector2(540, 960));
    box.transform().SetLocalPosition({-440, -860, 0});
    EXPECT_EQ(rt.anchoredPosition(), Vector2(100, 100));
    box.transform().SetLocalScale({2, 2, 1});
    // Scaling works around the pivot, here the centre at (-440, -860): 200 units wide, the box
    // starts at -540 and -960. The anchored position has no part in it.
    ExpectRect(rt.worldRect(), {-540, -960, 200, 200});
}

TEST_F(RectTransformTest, PositionSetBeforeTheRectangleIsAddedStaysPut) {
    build = [](GameObject& root) {
        GameObject& panel = Child(root, "Panel", {200, 200});
        // With this pivot the panel's local origin is its lower left corner.
        RectTransform::Of(panel).SetPivot({0, 0});
        GameObject& o = panel.CreateChild("Late");
        // The position is given while the object has only a plain transform. The rectangle added
        // on the next line has to derive its anchored position from it rather than move the object
        // to its anchor.
        o.transform().SetLocalPosition({30, 40, 0});
        RectTransform::Of(o).SetSizeDelta({10, 10});
    };
    Load();
    GameObject& late = *canvasObject->FindChild("Panel")->FindChild("Late");
    EXPECT_EQ(late.transform().localPosition(), Vector3(30, 40, 0));
    // The default anchors sit at the middle of the panel, (100, 100) from its pivot.
    EXPECT_EQ(RectTransform::Of(late).anchoredPosition(), Vector2(-70, -60));
}

TEST_F(RectTransformTest, OffsetsAndStretchLeaveMargins) {
    // The margins come in the order left, bottom, right, top.
    build = [](GameObject& root) { RectTransform::Of(root.CreateChild("Fill")).Stretch(48, 100, 48, 200); };
    Load();
    auto& rt = RectTransform::Of(*canvasObject->FindChild("Fill"));
    // The lower edge is -960 + 100 and the height 1920 - 100 - 200. The upper offsets checked
    // below are negative because they point inwards from the upper right anchor.
    ExpectRect(rt.worldRect(), {-492, -860, 984, 1620});
    EXPECT_EQ(rt.offsetMin(), Vector2(48, 100));
    EXPECT_EQ(rt.offsetMax(), Vector2(-48, -200));
    // The anchors stay a full parent width apart, so the size delta has to become 500 - 1080 =
    // -580 to give this width.
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 500);
    EXPECT_NEAR(rt.size().x, 500, 0.01f);
}

TEST_F(RectTransformTest, CanvasFitsTheReferenceAreaIntoAnyWindow) {
    struct Case {
        Vector2 screen;
        float scale;
        Rect area;
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the area is centred in what
    // remains. A window of 1080 by 1080 gives 0.5625, an area 607.5 wide and a margin of (1080 -
    // 607.5) / 2 = 236.25 at each side; the tall window has its margin of 240 above and below.
    const Case cases[] = {
        {{540, 960}, 0.5f, {0, 0, 540, 960}},
        {{1080, 1080}, 0.5625f, {236.25f, 0, 607.5f, 1080}},
        {{1920, 1080}, 0.5625f, {656.25f, 0, 607.5f, 1080}},
        {{1080, 2400}, 1, {0, 240, 1080, 1920}},
    };
    Load();
    for (const Case& c : cases) {
        SetScreen(c.screen.x, c.screen.y);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        ExpectRect(canvas->scaler.ScreenArea(c.screen), c.area);
        // The canvas centre is the window centre, and a drop radius of 100 units stays 100 units.
        Vector2 centre = canvas->WorldToScreen({0, 0, 0});
        EXPECT_NEAR(centre.x, c.screen.x / 2, 0.01f);
        EXPECT_NEAR(centre.y, c.screen.y / 2, 0.01f);
        // A distance of 100 units covers 100 * scale window pixels, so converting that many pixels
        // back must give 100 whatever the window.
        Vector3 a = canvas->ScreenToWorld(centre), b = canvas->ScreenToWorld(centre + Vector2{100 * c.scale, 0});
        EXPECT_NEAR(b.x - a.x, 100, 0.01f);
        // Window y grows downwards, canvas y upwards.
        EXPECT_GT(canvas->ScreenToWorld({0, 0}).y, canvas->ScreenToWorld({0, c.screen.y}).y);
    }
}

TEST_F(RectTransformTest, ScreenPointsBecomeLocalPointsOfARectangle) {
    build = [](GameObject& root) {
        GameObject& panel = Child(root, "Panel", {400, 200}, {100, 0});
        panel.transform().SetLocalScale({2, 2, 1});
    };
    Load();
    SetScreen(540, 960);
    auto& panel = RectTransform::Of(*canvasObject->FindChild("Panel"));
    // The window centre is canvas (0, 0): 100 units left of the panel's pivot, halved by its scale.
    EXPECT_EQ(panel.ScreenToLocalPoint({270, 480}), Vector2(-50, 0));
    // In canvas units this point is (200, 200). Relative to the pivot at (100, 0) it is (100,
    // 200), and the scale of 2 halves that.
    EXPECT_EQ(panel.ScreenToLocalPoint({370, 380}), Vector2(50, 100));
    EXPECT_TRUE(panel.ContainsLocal(panel.ScreenToLocalPoint({370, 430})));
    // This one becomes (50, 180) locally, above the panel's upper edge at 100; the point before it
    // becomes (50, 50).
    EXPECT_FALSE(panel.ContainsLocal(panel.ScreenToLocalPoint({370, 300})));
}

TEST_F(RectTransformTest, SafeAreaIsMappedIntoCanvasUnits) {
    Load();
    SetScreen(540, 960);
    Application::SetSafeArea({0, 48, 540, 912});
    Rect safe = canvas->safeAreaRect();
    // The 48 pixels are cut off at the top, as window y grows downwards. At half scale they are 96
    // units, so the height drops from 1920 to 1824 while the lower edge stays at -960.
    ExpectRect(safe, {-540, -960, 1080, 1824});
}

// A plain object holding two panels, one of them holding the observed leaf.
struct Chain {
    // Has a transform but no rectangle, so the chain also covers changes that reach the leaf
    // through a plain object.
    GameObject* holder;
    RectTransform* panel;
    RectTransform* other;
    RectTransform* leaf;
};

// Builds the same hierarchy at each call apart from the holder's name, so two chains given the
// same change must agree.
Chain BuildChain(GameObject& root, const std::string& name) {
    GameObject& holder = root.CreateChild(name);
    holder.transform().SetLocalPosition({-20, 30, 0});
    auto& panel = RectTransform::Of(holder.CreateChild("Panel"));
    panel.SetSizeDelta({400, 300});
    auto& other = RectTransform::Of(holder.CreateChild("Other"));
    other.SetSizeDelta({100, 120});
    other.SetAnchoredPosition({250, 0});
    auto& leaf = RectTransform::Of(panel.gameObject().CreateChild("Leaf"));
    leaf.Stretch(20, 10, 20, 10);
    // Set after Stretch, this shifts the leaf off centre and keeps its size of 360 by 280.
    leaf.SetAnchoredPosition({10, 0});
    return {&holder, &panel, &other, &leaf};
}

// Puts everything a change could affect into one string, so that a single comparison covers it and
// a failure prints the numbers.
std::string Placement(const RectTransform& leaf) {
    Rect r = leaf.worldRect();
    Vector3 p = leaf.transform().position();
    Vector2 s = leaf.size();
    Vector3 scale = leaf.transform().lossyScale();
    return Format("rect {0} {1} {2} {3}, position {4} {5}, size {6} {7}, scale {8} {9}", r.x, r.y, r.width, r.height, p.x,
                  p.y, s.x, s.y, scale.x, scale.y);
}

// Sizes and world rectangles are kept between changes: after any change, a rectangle read before
// must read as one built with the change from the start.
TEST_F(RectTransformTest, EveryChangeAboveOrAtARectangleMovesIt) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    const Case cases[] = {
        {"parent's size", [](Chain& c) { c.panel->SetSizeDelta({600, 200}); }},
        {"parent's pivot", [](Chain& c) { c.panel->SetPivot({0, 1}); }},
        {"parent's anchored position", [](Chain& c) { c.panel->SetAnchoredPosition({30, -20}); }},
        {"anchors", [](Chain& c) { c.leaf->SetAnchors({0.5f, 0}, {1, 0.5f}); }},
        {"pivot", [](Chain& c) { c.leaf->SetPivot({1, 1}); }},
        {"size", [](Chain& c) { c.leaf->SetSizeDelta({-100, 20}); }},
        {"offset", [](Chain& c) { c.leaf->SetOffsetMin({5, 7}); }},
        {"size along an axis", [](Chain& c) { c.leaf->SetSizeWithCurrentAnchors(Axis::Horizontal, 90); }},
        {"anchored position", [](Chain& c) { c.leaf->SetAnchoredPosition({-25, 40}); }},
        {"local position", [](Chain& c) { c.leaf->transform().SetLocalPosition({12, 34, 0}); }},
        {"holder moved", [](Chain& c) { c.holder->transform().SetLocalPosition({100, 50, 0}); }},
        {"holder scaled", [](Chain& c) { c.holder->transform().SetLocalScale({2, 0.5f, 1}); }},
        {"holder turned", [](Chain& c) { c.holder->transform().SetLocalRotation(90); }},
        {"new parent", [](Chain& c) { c.leaf->gameObject().SetParent(&c.other->gameObject(), false); }},
        {"parent's rectangle removed", [this](Chain& c) {
             // Destroys the rectangle component, not its object. The removal needs a frame to take
             // effect, and the pointer in the chain must not be used afterwards.
             GameObject::Destroy(c.panel);
             driver.Frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        Chain kept = BuildChain(*canvasObject, "Kept");
        // Reading here matters beyond the comparison: it makes the leaf work out its values before
        // the change, so that stale ones could show up in the next read.
        std::string before = Placement(*kept.leaf);
        c.change(kept);
        std::string changed = Placement(*kept.leaf);
        // The second chain is built only now and changed before its placement is first read.
        Chain fresh = BuildChain(*canvasObject, "Fresh");
        c.change(fresh);
        // A change without visible effect would let the comparison below pass even if nothing had
        // been renewed.
        EXPECT_NE(changed, before) << "the change must show";
        EXPECT_EQ(changed, Placement(*fresh.leaf));
    }
}

}  // namespace
