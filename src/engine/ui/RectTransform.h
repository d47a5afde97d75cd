#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

enum class Axis { Horizontal = 0, Vertical = 1 };

// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of its own rectangle), a size delta added to the anchored span and the
// anchored position of the pivot. Canvas space is y-up, in canvas reference units.
// The anchored position is what stays put when the parent is resized; the object's Transform
// reads its local position through it.
class RectTransform : public Component {
public:
    ~RectTransform() override;

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);
    // A new child of that size, anchored at its parent's centre and moved by `position`.
    static RectTransform& CreateChild(GameObject& parent, const std::string& name, Vector2 size, Vector2 position = {});
    // A new child filling its parent.
    static RectTransform& CreateFilling(GameObject& parent, const std::string& name);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // Distances of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Fills the parent with the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own local space (its pivot at the origin).
    Rect rect() const;
    Vector2 size() const;
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect worldRect() const;
    // The nearest RectTransform above this one, or null.
    RectTransform* parentRect() const;

    // A window pixel as a point of this rectangle's local space, through its canvas.
    Vector2 ScreenToLocalPoint(Vector2 screen) const;
    // True when the local point lies inside the rectangle.
    bool ContainsLocal(Vector2 local) const;

private:
    friend class Transform;

    void Link() const;
    Vector2 ParentSize() const;
    // Where the pivot sits in the parent's local space when the anchored position is zero.
    Vector2 AnchorReference() const;
    Vector3 LocalPositionFromAnchored() const;
    void SetAnchoredFromLocal(Vector3 local);
    void Awake() override;
    void OnDestroy() override;
    // Brings size_ and anchorReference_ up to date with the parents; they and worldRect_ are kept
    // while Transform::placementVersion stays the same.
    void Refresh() const;
    template <class T>
    void Change(T& field, T value);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector3 anchored_{};
    mutable Transform* linked_ = nullptr;
    mutable std::uint64_t refreshedAt_ = 0;
    mutable Vector2 size_;
    mutable Vector2 anchorReference_;
    mutable std::uint64_t worldRectAt_ = 0;
    mutable Rect worldRect_;
};

}  // namespace engine
