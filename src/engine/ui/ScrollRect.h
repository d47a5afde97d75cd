#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace engine {

class RectTransform;

// A list that scrolls its content inside a clipping viewport: dragged by the pointer or turned
// by the wheel, and held so the content never leaves a gap at either end.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILayoutController {
public:
    Handle<RectTransform> content;
    // The clipping area; the scroll rect's own rectangle when none is set.
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    // Canvas units per wheel step.
    float scrollSensitivity = 60;

    // 0 at the left or bottom, 1 at the right or top.
    float NormalizedPosition(Axis axis);
    void SetNormalizedPosition(Axis axis, float value);
    float verticalNormalizedPosition() { return NormalizedPosition(Axis::Vertical); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(Axis::Vertical, value); }

    void OnBeginDrag(PointerEventData* eventData) override;
    void OnDrag(PointerEventData* eventData) override;
    void OnEndDrag(PointerEventData* eventData) override;
    void OnScroll(PointerEventData* eventData) override;
    void SetLayout(Axis axis) override;
    bool lateLayout() const override { return true; }

protected:
    void Awake() override;

private:
    struct Bounds {
        float min[2], max[2], viewMin[2], viewMax[2];
    };
    RectTransform& View() const;
    bool ContentBounds(Bounds& out) const;
    void Clamp(Axis axis);
    void MoveContent(Vector2 delta);
    Vector2 LocalPointer(const PointerEventData& data) const;

    Vector2 dragStartContent_;
    Vector2 dragStartPointer_;
};

}  // namespace engine
