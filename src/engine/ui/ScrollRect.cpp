/*
 * Scrolls by changing the content's anchored position. The drag and wheel handlers move it first
 * and then call Clamp for each enabled axis, while a layout pass calls Clamp alone. Clamp and the
 * normalized position both measure the content's corners in the viewport's local space on each
 * call, so there is no stored scroll value to keep in step.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(gameObject());
}

// The mask goes on whichever object View gives at this moment, so a viewport assigned later gets
// none here.
void ScrollRect::Awake() {
    GameObject& view = View().gameObject();
    if (!view.GetComponent<RectMask2D>()) view.AddComponent<RectMask2D>();
}

bool ScrollRect::ContentBounds(Bounds& out) const {
    RectTransform* c = content.Get();
    if (!c) return false;
    RectTransform& view = View();
    Rect v = view.rect();
    out.viewMin[0] = v.x;
    out.viewMin[1] = v.y;
    out.viewMax[0] = v.x + v.width;
    out.viewMax[1] = v.y + v.height;
    auto corners = c->GetWorldCorners();
    for (int a = 0; a < 2; ++a) {
        out.min[a] = 1e30f;
        out.max[a] = -1e30f;
    }
    for (auto& world : corners) {
        Vector3 p = view.transform().InverseTransformPoint(world);
        out.min[0] = std::min(out.min[0], p.x);
        out.max[0] = std::max(out.max[0], p.x);
        out.min[1] = std::min(out.min[1], p.y);
        out.max[1] = std::max(out.max[1], p.y);
    }
    return true;
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
}

void ScrollRect::Clamp(Axis axis) {
    Bounds b;
    if (!ContentBounds(b)) return;
    int a = static_cast<int>(axis);
    float size = b.max[a] - b.min[a], room = b.viewMax[a] - b.viewMin[a];
    float shift = 0;
    // A short list rests at the start: the left edge, or the top.
    bool fromTop = axis == Axis::Vertical;
    // With a view from -300 to 0 and content from -150 to 350, the low end shows a gap of 150, so
    // the shift is -150.
    if (size <= room)
        shift = fromTop ? b.viewMax[a] - b.max[a] : b.viewMin[a] - b.min[a];
    else if (b.min[a] > b.viewMin[a])
        shift = b.viewMin[a] - b.min[a];
    else if (b.max[a] < b.viewMax[a])
        shift = b.viewMax[a] - b.max[a];
    if (shift != 0) MoveContent(axis == Axis::Horizontal ? Vector2{shift, 0} : Vector2{0, shift});
}

void ScrollRect::SetLayout(Axis axis) {
    if ((axis == Axis::Horizontal && horizontal) || (axis == Axis::Vertical && vertical)) Clamp(axis);
}

Vector2 ScrollRect::LocalPointer(const PointerEventData& data) const {
    return View().transform().InverseTransformPoint(data.canvasPosition).XY();
}

void ScrollRect::OnBeginDrag(PointerEventData* eventData) {
    if (!eventData || !content) return;
    dragStartContent_ = content->anchoredPosition();
    // From where the finger went down, so the content keeps up with it over the drag threshold.
    dragStartPointer_ = View().transform().InverseTransformPoint(EventSystem::ScreenToCanvas(eventData->pressPosition)).XY();
}

void ScrollRect::OnDrag(PointerEventData* eventData) {
    RectTransform* c = content.Get();
    if (!eventData || !c) return;
    // Measured from the start of the drag rather than added up per event, so distance held back by
    // Clamp at an end does not build up as drift between finger and content.
    Vector2 moved = LocalPointer(*eventData) - dragStartPointer_;
    Vector2 next = c->anchoredPosition();
    if (horizontal) next.x = dragStartContent_.x + moved.x;
    if (vertical) next.y = dragStartContent_.y + moved.y;
    c->SetAnchoredPosition(next);
    if (horizontal) Clamp(Axis::Horizontal);
    if (vertical) Clamp(Axis::Vertical);
}

void ScrollRect::OnEndDrag(PointerEventData*) {}

void ScrollRect::OnScroll(PointerEventData* eventData) {
    if (!eventData || !content) return;
    // One step up at the default sensitivity moves the content by -60. The wheel drives the
    // vertical axis when both are on; a horizontal list takes steps.y when steps.x is zero.
    Vector2 steps = eventData->scrollDelta;
    // A wheel turned up shows what lies above: the content moves down.
    if (vertical)
        MoveContent({0, -steps.y * scrollSensitivity});
    else if (horizontal)
        MoveContent({-(steps.x != 0 ? steps.x : steps.y) * scrollSensitivity, 0});
    if (horizontal) Clamp(Axis::Horizontal);
    if (vertical) Clamp(Axis::Vertical);
}

float ScrollRect::NormalizedPosition(Axis axis) {
    Bounds b;
    int a = static_cast<int>(axis);
    float rest = axis == Axis::Vertical ? 1 : 0;
    if (!ContentBounds(b)) return rest;
    // The length of content out of view: 500 of content in a view of 300 hides 200. At zero or
    // less nothing can scroll, and the rest position is returned without dividing.
    float hidden = (b.max[a] - b.min[a]) - (b.viewMax[a] - b.viewMin[a]);
    return hidden <= 0 ? rest : std::clamp((b.viewMin[a] - b.min[a]) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
    Bounds b;
    int a = static_cast<int>(axis);
    if (!ContentBounds(b)) return;
    float hidden = (b.max[a] - b.min[a]) - (b.viewMax[a] - b.viewMin[a]);
    if (hidden <= 0) return;
    // Solves the formula of NormalizedPosition for the content's low end: a view starting at -300,
    // 200 hidden and a value of 0.25 put it at -350.
    float shift = b.viewMin[a] - std::clamp(value, 0.0f, 1.0f) * hidden - b.min[a];
    MoveContent(axis == Axis::Horizontal ? Vector2{shift, 0} : Vector2{0, shift});
}

}  // namespace engine
