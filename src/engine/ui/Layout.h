#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// How far along each axis (0 left or top, 1 right or bottom) an anchor places its content.
Vector2 AlignmentFractions(TextAnchor anchor);

// A component that tells layouts how big its object would like to be.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float preferredSize(Axis axis) = 0;
};

// A component that sizes or places rectangles during a layout rebuild, one axis at a time
// (the horizontal pass first, so heights can depend on widths).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(Axis axis) = 0;
    // A late controller runs after the layout of everything under it.
    virtual bool lateLayout() const { return false; }
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children with a RectTransform. A disabled group leaves them where they are,
// which is how a row laid out once keeps its places while its items fly about.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float preferredSize(Axis axis) override { return preferred_[static_cast<int>(axis)]; }
    // Works out the preferred size from the children; the rebuild calls it bottom-up.
    virtual void CalculateLayoutInput(Axis axis) = 0;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Sets a child's size and position on one axis; pos is from the parent's left or top edge.
    static void PlaceChild(RectTransform& child, Axis axis, float pos, float size);
    float InnerSize(Axis axis) const;
    float PaddingStart(Axis axis) const;
    float PaddingTotal(Axis axis) const;

    float preferred_[2]{0, 0};
};

// A row (horizontal) or a column (vertical) with spacing. Children keep their sizes unless the
// group controls them (their preferred size, stretched to share the room when forced to expand).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis main) : main_(main) {}

private:
    float ChildSize(RectTransform& child, Axis axis) const;
    Axis main_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

private:
    int Columns(int childCount) const;
};

// Sizes its own rectangle to the preferred size of its object's content (a text, a layout group).
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(Axis axis) override;
};

// Keeps its rectangle at a width-to-height ratio.
class AspectRatioFitter : public Component, public ILayoutController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    void SetLayout(Axis axis) override;
};

class LayoutRebuilder {
public:
    // Lays out the rectangle and everything under it now: sizes from the bottom up, places from
    // the top down, the horizontal axis before the vertical one.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The largest preferred size of the object's enabled layout elements, else its current size.
    static float GetPreferredSize(RectTransform& rect, Axis axis);
};

}  // namespace engine
