/*
 * Derives a rectangle's size and local position from its anchors, pivot, size delta and anchored
 * position within the parent rectangle. Setters go through Change, which links the rectangle to
 * its Transform and reports a placement change. Getters compare their cached version with the
 * shared one and recompute when it differs, asking the parent first. While linked, the anchored
 * position is the one that counts, and OnDestroy turns it back into a plain local position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

template <class T>
void RectTransform::Change(T& field, T value) {
    // Linking comes first because it may overwrite anchored_, which could be the very field being
    // set. An equal value returns early and leaves the caches valid.
    Link();
    if (field == value) return;
    field = value;
    Transform::PlacementChanged();
}

void RectTransform::Refresh() const {
    if (refreshedAt_ == Transform::placementVersion()) return;
    RectTransform* p = parentRect();
    Vector2 parent = p ? p->size() : Vector2{};
    // With a parent width of 400, anchors 0 to 1 and a delta of -20, the width is 380. When the
    // anchors coincide, or there is no parent rectangle, the size is the delta alone.
    size_ = {parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    anchorReference_ = {};
    if (p) {
        Rect pr = p->rect();
        auto along = [&](float min, float max, float pivot, float start, float span) {
            // Finds the point in the parent that the anchored position is measured from. Anchors 0
            // to 1 with pivot 0.5 in a parent from -200 to 200 give -200 + 400 * 0.5 = 0.
            return start + span * (min + (max - min) * pivot);
        };
        anchorReference_ = {along(anchorMin_.x, anchorMax_.x, pivot_.x, pr.x, pr.width),
                            along(anchorMin_.y, anchorMax_.y, pivot_.y, pr.y, pr.height)};
    }
    refreshedAt_ = Transform::placementVersion();
}

RectTransform::~RectTransform() {
    // OnDestroy clears linked_, so this acts only when that did not run, and only if the Transform
    // still points here.
    if (linked_ && linked_->rect_ == this) {
        linked_->rect_ = nullptr;
        Transform::PlacementChanged();
    }
}

RectTransform& RectTransform::Of(GameObject& object) {
    // A component can be present but not yet linked, so the slow path looks for one before adding
    // it, then links it.
    if (RectTransform* linked = object.transform().rectTransform()) return *linked;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    rect->Link();
    return *rect;
}

RectTransform& RectTransform::CreateChild(GameObject& parent, const std::string& name, Vector2 size, Vector2 position) {
    RectTransform& rect = Of(parent.CreateChild(name));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& RectTransform::CreateFilling(GameObject& parent, const std::string& name) {
    RectTransform& rect = Of(parent.CreateChild(name));
    rect.Stretch();
    return rect;
}

void RectTransform::Link() const {
    Transform& t = gameObject().transform();
    if (t.rect_ == this) return;
    // Positions set before the rectangle was known keep their place.
    Vector3 raw = t.localPosition_;
    t.rect_ = const_cast<RectTransform*>(this);
    linked_ = &t;
    // The change is reported before the reference is read, so that Refresh does not return a stale
    // one. A local x of 50 with a reference of -100 becomes an anchored x of 150, which leaves the
    // object in place.
    Transform::PlacementChanged();
    Vector2 ref = AnchorReference();
    anchored_ = {raw.x - ref.x, raw.y - ref.y, raw.z};
}

void RectTransform::Awake() { Link(); }

void RectTransform::OnDestroy() {
    if (linked_ && linked_->rect_ == this) {
        // The position has to be worked out while the anchors still apply, before the link is cut,
        // so the object stays where it was.
        linked_->localPosition_ = LocalPositionFromAnchored();
        linked_->rect_ = nullptr;
        Transform::PlacementChanged();
    }
    linked_ = nullptr;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->rectTransform() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
    Refresh();
    return anchorReference_;
}

Vector3 RectTransform::LocalPositionFromAnchored() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchored_.x, ref.y + anchored_.y, anchored_.z};
}

void RectTransform::SetAnchoredFromLocal(Vector3 local) {
    Vector2 ref = AnchorReference();
    Change(anchored_, Vector3{local.x - ref.x, local.y - ref.y, local.z});
}

Vector2 RectTransform::anchoredPosition() const {
    Link();
    return {anchored_.x, anchored_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Link();
    Change(anchored_, Vector3{v.x, v.y, anchored_.z});
}

void RectTransform::SetAnchorMin(Vector2 v) { Change(anchorMin_, v); }

void RectTransform::SetAnchorMax(Vector2 v) { Change(anchorMax_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void RectTransform::SetPivot(Vector2 v) { Change(pivot_, v); }

void RectTransform::SetSizeDelta(Vector2 v) { Change(sizeDelta_, v); }

Vector2 RectTransform::size() const {
    Refresh();
    return size_;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 shift = v - offsetMin();
    // Moves the lower left corner and keeps the upper right one. A shift of 10 at pivot 0.5
    // shrinks a width of 100 to 90 and moves the pivot by 5, so the right edge stays at 45 + 5 =
    // 50.
    Change(sizeDelta_, sizeDelta_ - shift);
    SetAnchoredPosition(anchoredPosition() + Vector2{shift.x * (1 - pivot_.x), shift.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 shift = v - offsetMax();
    Change(sizeDelta_, sizeDelta_ + shift);
    SetAnchoredPosition(anchoredPosition() + Vector2{shift.x * pivot_.x, shift.y * pivot_.y});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({left, bottom});
    // Insets count inward, while offsets run right and up from the upper right anchor, hence the
    // signs.
    SetOffsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    Link();
    Vector2 parent = ParentSize();
    Vector2 delta = sizeDelta_;
    // Solves the size formula in Refresh for the delta: a width of 300 under a parent of 400 with
    // anchors 0 to 1 needs -100.
    if (axis == Axis::Horizontal)
        delta.x = value - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = value - parent.y * (anchorMax_.y - anchorMin_.y);
    Change(sizeDelta_, delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::worldRect() const {
    if (worldRectAt_ == Transform::placementVersion()) return worldRect_;
    auto c = GetWorldCorners();
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    worldRect_ = {minX, minY, maxX - minX, maxY - minY};
    worldRectAt_ = Transform::placementVersion();
    return worldRect_;
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
    const Canvas* canvas = Canvas::Of(gameObject());
    // Without a canvas, a default scaler maps the point using the whole screen.
    Vector3 world = canvas ? canvas->ScreenToWorld(screen) : CanvasScaler{}.ScreenToWorld(screen, Application::screenSize());
    return transform().InverseTransformPoint(world).XY();
}

bool RectTransform::ContainsLocal(Vector2 local) const { return rect().Contains(local); }

}  // namespace engine
