/*
 * Sizes and places the rectangles under a root. One walk gathers the enabled components into a
 * plan, then each axis runs an input pass, in which groups store their preferred size, and a
 * placement pass, in which controllers write to rectangles. Placement reads those stored sizes
 * through GetPreferredSize, so the input pass of an axis has to come before its placement. The
 * horizontal axis is finished before the vertical one starts, which lets row counts and heights
 * use the new widths.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/ComponentRoles.h"

namespace engine {

namespace {
int Index(Axis axis) { return static_cast<int>(axis); }
float Along(Vector2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

// Collected before the calls, which may add components to the object.
template <class T>
void ForEnabled(GameObject& object, std::uint32_t role, auto&& call) {
    std::vector<T*> found;
    for (auto& c : object.components())
        if (c->enabled() && (RolesOf(*c) & role))
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (T* t : found) call(*t);
}

// The layout components under a root in the order a rebuild calls them, gathered in one walk so
// the four passes (input, then placement, on each axis) need not each visit every object.
struct LayoutPlan {
    std::vector<LayoutGroup*> inputs;  // children before their parents
    std::vector<ILayoutController*> placements;
};

// Controllers that are not late are added before the recursion, so parents are placed before their
// children. Groups and late controllers are added after it, so they follow everything below them.
// Inactive children are skipped with their whole subtree, but the root itself is not tested. A
// component's role bits have to agree with its real type, as the casts rely on them.
void Gather(GameObject& object, LayoutPlan& plan) {
    std::vector<ILayoutController*> controllers;
    std::vector<LayoutGroup*> groups;
    for (auto& c : object.components()) {
        if (!c->enabled()) continue;
        std::uint32_t roles = RolesOf(*c);
        if (roles & kRoleLayoutController) controllers.push_back(dynamic_cast<ILayoutController*>(c.get()));
        if (roles & kRoleLayoutGroup) groups.push_back(static_cast<LayoutGroup*>(c.get()));
    }
    // Self-sizing controllers first, so the group places children inside the final rectangle.
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) { return !dynamic_cast<LayoutGroup*>(c); });
    for (ILayoutController* c : controllers)
        if (!c->lateLayout()) plan.placements.push_back(c);
    for (auto& child : object.children())
        if (child->activeSelf()) Gather(*child, plan);
    plan.inputs.insert(plan.inputs.end(), groups.begin(), groups.end());
    for (ILayoutController* c : controllers)
        if (c->lateLayout()) plan.placements.push_back(c);
}
}  // namespace

Vector2 AlignmentFractions(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    // Relies on the enum listing three anchors per row, from the top down. MiddleRight is 5, so x
    // is 5 % 3 / 2 = 1 and y is 5 / 3 / 2 = 0.5, with the inner division done in integers.
    return {static_cast<float>(i % 3) / 2, static_cast<float>(i / 3) / 2};
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    LayoutPlan plan;
    // The plan holds plain pointers and is not gathered again between passes, so its components
    // must outlive the rebuild, and one added during it waits for the next.
    Gather(root.gameObject(), plan);
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (LayoutGroup* group : plan.inputs) group->CalculateLayoutInput(axis);
        for (ILayoutController* controller : plan.placements) controller->SetLayout(axis);
    }
}

float LayoutRebuilder::GetPreferredSize(RectTransform& rect, Axis axis) {
    bool found = false;
    // Starting from zero means a negative preferred size counts as 0. The current size is used
    // only when there is no enabled element at all.
    float best = 0;
    ForEnabled<ILayoutElement>(rect.gameObject(), kRoleLayoutElement, [&](ILayoutElement& e) {
        found = true;
        best = std::max(best, e.preferredSize(axis));
    });
    return found ? best : Along(rect.size(), axis);
}

// Children being destroyed are left out, so the others close the gap at once. Children without a
// linked rectangle are not placed or counted.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject().children())
        if (child->activeSelf() && !child->isDestroying())
            if (RectTransform* r = child->transform().rectTransform()) out.push_back(r);
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float pos, float size) {
    // Both anchors go to the parent's upper left corner, so the size equals sizeDelta and the
    // position counts from that corner. Since y points up, the vertical offset is negative: pos
    // 10, size 40 and pivot 0.5 give -(10 + 20) = -30. The other axis keeps its delta and anchored
    // values.
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 delta = child.sizeDelta();
    Vector2 anchored = child.anchoredPosition();
    Vector2 pivot = child.pivot();
    if (axis == Axis::Horizontal) {
        delta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        delta.y = size;
        anchored.y = -(pos + size * (1 - pivot.y));
    }
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

float LayoutGroup::PaddingStart(Axis axis) const { return axis == Axis::Horizontal ? padding.left : padding.top; }

float LayoutGroup::PaddingTotal(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return Along(RectTransform::Of(gameObject()).size(), axis) - PaddingTotal(axis);
}

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, Axis axis) const {
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    return control ? LayoutRebuilder::GetPreferredSize(child, axis) : Along(child.size(), axis);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
    auto children = LayoutChildren();
    float total = 0;
    for (RectTransform* c : children) {
        float s = ChildSize(*c, axis);
        // Sizes add up along the main axis, while the largest one counts across it. Three children
        // of 50 with spacing 10 and padding 20 need 150 + 20 + 20 = 190 along the row. An empty
        // group needs just its padding.
        total = axis == main_ ? total + s : std::max(total, s);
    }
    if (axis == main_ && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    preferred_[Index(axis)] = total + PaddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    float inner = InnerSize(axis);
    bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    float fraction = Along(AlignmentFractions(childAlignment), axis);
    float start = PaddingStart(axis);
    if (axis != main_) {
        for (RectTransform* c : children) {
            // Across the main axis each child is aligned on its own. With inner 100, size 40 and a
            // fraction of 0.5 it starts 30 past the padding. A child larger than the room gets a
            // negative offset and sticks out on both sides when centred.
            float size = control && expand ? inner : ChildSize(*c, axis);
            PlaceChild(*c, axis, start + (inner - size) * fraction, size);
        }
        return;
    }
    std::vector<float> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(ChildSize(*c, axis));
        total += sizes.back();
    }
    float extra = inner - total;
    float pos = start;
    // Take inner 300, sizes 60 and 100, and spacing 20: total is 180 and extra is 120. Controlled
    // children grow by 60 each, to 120 and 160. Otherwise each keeps its size with 30 free on
    // either side, so they start at 30 and 170 past the padding.
    if (expand && control && extra > 0) {
        for (float& s : sizes) s += extra / static_cast<float>(sizes.size());
    } else if (expand && extra > 0) {
        // Children keep their sizes and the room is shared out between them.
        float share = extra / static_cast<float>(sizes.size());
        for (size_t i = 0; i < children.size(); ++i) {
            PlaceChild(*children[i], axis, pos + share / 2, sizes[i]);
            pos += sizes[i] + share + spacing;
        }
        return;
    } else {
        // Clamping keeps overflowing content at the padding edge whatever the alignment, so it
        // spills over the far end only.
        pos += std::max(0.0f, extra) * fraction;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        PlaceChild(*children[i], axis, pos, sizes[i]);
        pos += sizes[i] + spacing;
    }
}

int GridLayoutGroup::Columns(int childCount) const {
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return std::max(1, constraintCount);
        case Constraint::FixedRowCount: {
            int rows = std::max(1, constraintCount);
            // Rounds up, so 7 children in 2 rows need (7 + 1) / 2 = 4 columns.
            return std::max(1, (childCount + rows - 1) / rows);
        }
        case Constraint::Flexible:
            break;
    }
    float inner = InnerSize(Axis::Horizontal);
    // The last column has no spacing after it, so one spacing is added to the room before
    // dividing. Inner 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend
    // keeps a column that fits exactly from being lost to rounding.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    int n = static_cast<int>(LayoutChildren().size());
    int columns = Columns(n);
    int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    if (axis == Axis::Horizontal) {
        // A flexible grid asks only for the columns it fills, while a constrained one asks for its
        // full column count even with fewer children. The flexible count comes from the width the
        // rectangle has before this pass places anything.
        int used = constraint == Constraint::Flexible ? std::min(columns, n) : columns;
        preferred_[0] = padding.left + padding.right + used * cellSize.x + std::max(0, used - 1) * spacing.x;
    } else {
        preferred_[1] = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    }
}

void GridLayoutGroup::SetLayout(Axis axis) {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = Columns(n);
    int rows = (n + columns - 1) / columns;
    // Alignment moves the block of filled columns, so two children in a four-column grid are
    // centred as a pair.
    int usedColumns = std::min(columns, n);
    float cell = Along(cellSize, axis), gap = Along(spacing, axis);
    int count = axis == Axis::Horizontal ? usedColumns : rows;
    float block = count * cell + (count - 1) * gap;
    float start = PaddingStart(axis) + (InnerSize(axis) - block) * Along(AlignmentFractions(childAlignment), axis);
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 5 lands in column 5 % 3 = 2 and row 5 / 3 = 1. A fixed row count
        // fills row by row as well.
        int slot = axis == Axis::Horizontal ? i % columns : i / columns;
        PlaceChild(*children[static_cast<size_t>(i)], axis, start + slot * (cell + gap), cell);
    }
}

void ContentSizeFitter::SetLayout(Axis axis) {
    FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    // With no layout element on the object this returns the current size, so the rectangle stays
    // as it is.
    rect.SetSizeWithCurrentAnchors(axis, LayoutRebuilder::GetPreferredSize(rect, axis));
}

void AspectRatioFitter::SetLayout(Axis axis) {
    if (aspectMode == AspectMode::None || aspectRatio <= 0) return;
    RectTransform& rect = RectTransform::Of(gameObject());
    Vector2 size = rect.size();
    switch (aspectMode) {
        case AspectMode::WidthControlsHeight:
            // Waits for the vertical pass, when the width is settled. The opposite mode acts in
            // the horizontal pass and so reads the height from before vertical placement.
            if (axis == Axis::Vertical) rect.SetSizeWithCurrentAnchors(Axis::Vertical, size.x / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            if (axis == Axis::Horizontal) rect.SetSizeWithCurrentAnchors(Axis::Horizontal, size.y * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            RectTransform* parent = rect.parentRect();
            if (!parent) return;
            Vector2 room = parent->size();
            bool fit = aspectMode == AspectMode::FitInParent;
            // With room 400 x 300 and ratio 2, the full width needs a height of 200, which fits.
            // Fitting therefore takes 400 x 200, and enveloping takes the other choice, 600 x 300.
            bool widthLimits = (room.x / aspectRatio <= room.y) == fit;
            Vector2 want = widthLimits ? Vector2{room.x, room.x / aspectRatio} : Vector2{room.y * aspectRatio, room.y};
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetAnchoredPosition({0, 0});
            // Under stretched anchors the delta is the difference from the parent's size. Both
            // passes do this, so the vertical one picks up a parent height changed in between.
            rect.SetSizeDelta(want - room);
            return;
        }
        case AspectMode::None:
            return;
    }
}

}  // namespace engine
