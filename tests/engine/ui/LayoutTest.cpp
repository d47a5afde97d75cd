/*
 * Checks the layout components by building small canvases, running a layout pass and comparing the
 * resulting rectangles with numbers worked out by hand. Each test assigns build, which Load uses
 * to fill the canvas, and then either calls LayoutAll directly or runs a frame of the driver. The
 * later tests join groups, fitters and a scroll rectangle, where the order of work inside one pass
 * decides the result.
 */
#include <gtest/gtest.h>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

class LayoutTest : public UiTest {
protected:
    // Looks a child up by its index under a named child of the canvas. Inactive children count in
    // that index, so in the vertical test the object after the hidden one is number 3, not 2.
    Rect WorldRectOf(const std::string& parent, int child) {
        return RectTransform::Of(*canvasObject->FindChild(parent)->GetChild(static_cast<size_t>(child))).worldRect();
    }
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    build = [](GameObject& root) {
        GameObject& column = Child(root, "Column", {400, 1000});
        auto& g = column.AddComponent<VerticalLayoutGroup>();
        g.padding = {10, 10, 20, 0};
        g.spacing = 5;
        g.childAlignment = TextAnchor::UpperCenter;
        Child(column, "A", {100, 50});
        Child(column, "B", {200, 30});
        // An inactive child takes neither height nor a gap: C ends up directly under B, with its
        // bottom at 395 - 5 - 10 = 380.
        Child(column, "Hidden", {200, 30}).SetActive(false);
        Child(column, "C", {50, 10});
    };
    Load();
    CanvasSystem::LayoutAll();
    // The column spans y -500..500; children from y 480 downwards, centred on x 0.
    EXPECT_EQ(WorldRectOf("Column", 0), (Rect{-50, 430, 100, 50}));
    // A's top is at 500 - 20 = 480 and its bottom at 430. The spacing of 5 puts B's top at 425
    // and, being 30 high, its bottom at 395.
    EXPECT_EQ(WorldRectOf("Column", 1), (Rect{-100, 395, 200, 30}));
    EXPECT_EQ(WorldRectOf("Column", 3), (Rect{-25, 380, 50, 10}));
    auto& group = *canvasObject->FindChild("Column")->GetComponent<VerticalLayoutGroup>();
    EXPECT_FLOAT_EQ(group.preferredSize(Axis::Vertical), 20 + 50 + 5 + 30 + 5 + 10);
    // Across the stacking axis the widest child counts, not the sum: 200 for B plus 10 of padding
    // on either side.
    EXPECT_FLOAT_EQ(group.preferredSize(Axis::Horizontal), 220);
}

TEST_F(LayoutTest, HorizontalGroupControlsAndExpandsChildren) {
    build = [](GameObject& root) {
        GameObject& row = Child(root, "Row", {600, 100});
        auto& g = row.AddComponent<HorizontalLayoutGroup>();
        g.spacing = 20;
        g.childControlWidth = g.childControlHeight = true;
        g.childForceExpandWidth = g.childForceExpandHeight = true;
        // Both children start with no size at all, so the sizes checked below can only come from
        // the group.
        Child(row, "A", {0, 0});
        Child(row, "B", {0, 0});
    };
    Load();
    CanvasSystem::LayoutAll();
    // The spacing is taken off first and the rest is shared: (600 - 20) / 2 = 290 for each child.
    // The second one starts at -300 + 290 + 20 = 10.
    EXPECT_EQ(WorldRectOf("Row", 0), (Rect{-300, -50, 290, 100}));
    EXPECT_EQ(WorldRectOf("Row", 1), (Rect{10, -50, 290, 100}));
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns) {
    build = [](GameObject& root) {
        GameObject& grid = Child(root, "Grid", {500, 500});
        auto& g = grid.AddComponent<GridLayoutGroup>();
        g.cellSize = {100, 100};
        g.spacing = {10, 10};
        g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = 3;
        for (int i = 0; i < 5; ++i) Child(grid, "Cell", {1, 1});
    };
    Load();
    CanvasSystem::LayoutAll();
    // Cells fill from the upper left corner at (-250, 250), so the first one's lower edge is at
    // 250 - 100 = 150. A step is cell plus spacing, 110, which puts the third cell at -250 + 220 =
    // -30.
    EXPECT_EQ(WorldRectOf("Grid", 0), (Rect{-250, 150, 100, 100}));
    EXPECT_EQ(WorldRectOf("Grid", 2), (Rect{-30, 150, 100, 100}));
    // Index 4 wraps to the second row and second column: x is -250 + 110 and y is 150 - 110.
    EXPECT_EQ(WorldRectOf("Grid", 4), (Rect{-140, 40, 100, 100}));
    auto& g = *canvasObject->FindChild("Grid")->GetComponent<GridLayoutGroup>();
    // Five cells in three columns need two rows: 2 * 100 + 10.
    EXPECT_FLOAT_EQ(g.preferredSize(Axis::Vertical), 210);
}

TEST_F(LayoutTest, DisabledGroupFreezesPlacesUntilAForcedRebuild) {
    build = [](GameObject& root) {
        GameObject& row = Child(root, "Row", {600, 100});
        row.AddComponent<HorizontalLayoutGroup>().SetEnabled(false);
        Child(row, "A", {100, 100});
        Child(row, "B", {100, 100});
    };
    Load();
    GameObject& row = *canvasObject->FindChild("Row");
    auto& group = *row.GetComponent<HorizontalLayoutGroup>();
    driver.Frames(1);
    // Disabled: both children stay where they were made, in the middle.
    EXPECT_EQ(WorldRectOf("Row", 1), (Rect{-50, -50, 100, 100}));
    // The group is on just for this one forced rebuild. A then fills x -300..-200 and B starts at
    // -200, and switching the group off again must leave them there.
    group.SetEnabled(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(row));
    group.SetEnabled(false);
    EXPECT_EQ(WorldRectOf("Row", 1), (Rect{-200, -50, 100, 100}));
    // A child moved away (a tile flying off) is not pulled back while the group is off.
    RectTransform::Of(*row.GetChild(1)).transform().SetPosition({0, 300, 0});
    driver.Frames(1);
    // The centre was moved to (0, 300), so the lower left corner is 50 less on both axes.
    EXPECT_EQ(WorldRectOf("Row", 1), (Rect{-50, 250, 100, 100}));
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheTextsPreferredHeight) {
    build = [](GameObject& root) {
        GameObject& label = Child(root, "Label", {330, 10});
        auto& t = label.AddComponent<Text>();
        t.fontSize = 100;
        t.text = "one";
        label.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    };
    Load();
    driver.Frames(1);
    GameObject& label = *canvasObject->FindChild("Label");
    // One line at font size 100 is 117 units high; the fitter replaces the height of 10 the label
    // was made with.
    EXPECT_NEAR(RectTransform::Of(label).size().y, 117, 0.01f);
    label.GetComponent<Text>()->text = "one two three";
    driver.Frames(1);
    // The width stays 330, in which the longer text breaks into three lines. Changing the text is
    // enough for the next frame to refit the label.
    EXPECT_NEAR(RectTransform::Of(label).size().y, 3 * 117, 0.01f);
}

TEST_F(LayoutTest, ListContentGrowsWithItsRows) {
    build = [](GameObject& root) {
        GameObject& content = Child(root, "Content", {400, 0});
        content.AddComponent<VerticalLayoutGroup>().spacing = 10;
        content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 4; ++i) Child(content, "Row", {400, 90});
    };
    Load();
    CanvasSystem::LayoutAll();
    // Four rows have three gaps between them, giving 390; the content itself was made with no
    // height.
    EXPECT_NEAR(RectTransform::Of(*canvasObject->FindChild("Content")).size().y, 4 * 90 + 3 * 10, 0.01f);
}

TEST_F(LayoutTest, OneRebuildSizesNestedGroupsFromTheInsideOut) {
    build = [](GameObject& root) {
        GameObject& outer = Child(root, "Outer", {400, 0});
        // The outer group sets the height of the inner one, whose own height starts at 0. The
        // inner preferred height, 100 + 50, must therefore be known before the outer group and its
        // fitter can use it; otherwise one pass would leave a height of 0 somewhere.
        outer.AddComponent<VerticalLayoutGroup>().childControlHeight = true;
        outer.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        GameObject& inner = Child(outer, "Inner", {400, 0});
        inner.AddComponent<VerticalLayoutGroup>();
        Child(inner, "Tall", {400, 100});
        Child(inner, "Short", {400, 50});
    };
    Load();
    CanvasSystem::LayoutAll();
    GameObject& outer = *canvasObject->FindChild("Outer");
    EXPECT_NEAR(RectTransform::Of(outer).size().y, 150, 0.01f);
    EXPECT_NEAR(RectTransform::Of(*outer.FindChild("Inner")).size().y, 150, 0.01f);
}

TEST_F(LayoutTest, AListIsKeptInViewAfterItsContentHasShrunkInTheSameRebuild) {
    build = [](GameObject& root) {
        GameObject& list = Child(root, "List", {400, 300});
        GameObject& content = Child(list, "Content", {400, 0});
        auto& rect = RectTransform::Of(content);
        // Anchor and pivot both sit at the top edge, so the content grows downwards and its
        // anchored y is the distance scrolled.
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetPivot({0.5f, 1});
        content.AddComponent<VerticalLayoutGroup>();
        content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) Child(content, "Row", {400, 100});
        list.AddComponent<ScrollRect>().content = rect;
    };
    Load();
    CanvasSystem::LayoutAll();
    GameObject& content = *canvasObject->FindChild("List")->FindChild("Content");
    auto& rect = RectTransform::Of(content);
    // Scrolled to the end, then half the rows go: the list ends at the bottom of the view again.
    rect.SetAnchoredPosition({0, 700});
    // The ten rows made 1000 units in a view of 300, so 700 was the end. With five rows left the
    // content is 500 high and the end is at 200.
    for (int i = 5; i < 10; ++i) content.GetChild(static_cast<size_t>(i))->SetActive(false);
    CanvasSystem::LayoutAll();
    EXPECT_NEAR(rect.size().y, 500, 0.01f);
    // The content's top is at 150 + 200 = 350 and its bottom at 350 - 500 = -150, the lower edge
    // of the list. Were the position limited before the fitter had shrunk the content, it would
    // stay at 700 and the rows would hang above the view.
    EXPECT_NEAR(rect.worldRect().y, -150, 0.01f);
}

TEST_F(LayoutTest, AspectRatioFitterKeepsTheShape) {
    struct Case {
        AspectRatioFitter::AspectMode mode;
        Vector2 size;
    };
    // The picture starts as 300 by 100 in a frame of 500 by 400, with a ratio of 2. Keeping the
    // width gives 300 / 2 = 150, keeping the height gives 100 * 2 = 200. Fitting inside is limited
    // by the frame's width (500 by 250), covering it by the frame's height (800 by 400).
    const Case cases[] = {
        {AspectRatioFitter::AspectMode::WidthControlsHeight, {300, 150}},
        {AspectRatioFitter::AspectMode::HeightControlsWidth, {200, 100}},
        {AspectRatioFitter::AspectMode::FitInParent, {500, 250}},
        {AspectRatioFitter::AspectMode::EnvelopeParent, {800, 400}},
    };
    for (const Case& c : cases) {
        build = [&](GameObject& root) {
            GameObject& frame = Child(root, "Frame", {500, 400});
            GameObject& pic = Child(frame, "Picture", {300, 100});
            auto& f = pic.AddComponent<AspectRatioFitter>();
            f.aspectMode = c.mode;
            f.aspectRatio = 2;
        };
        // The scene is loaded anew for each mode, so no size carries over from the case before.
        Load();
        CanvasSystem::LayoutAll();
        Vector2 size = RectTransform::Of(*canvasObject->FindChild("Frame")->FindChild("Picture")).size();
        EXPECT_NEAR(size.x, c.size.x, 0.01f) << static_cast<int>(c.mode);
        EXPECT_NEAR(size.y, c.size.y, 0.01f) << static_cast<int>(c.mode);
    }
}

}  // namespace
