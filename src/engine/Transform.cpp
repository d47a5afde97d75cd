/*
 * Keeps an object's local position, scale and rotation, and converts points between local and
 * world space by walking up the parent chain. The setters bump one version counter shared by all
 * transforms, and lossyScale reuses its stored result until that counter moves. For an object with
 * a RectTransform, the local position is read from and written to that component instead of
 * localPosition_.
 */
#include "engine/Transform.h"

#include <numbers>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Starts at 1 because lossyScaleAt_ starts at 0, so the first lossyScale call of a transform
// computes its value.
std::uint64_t version = 1;

Vector3 Rotate(Vector3 p, float degrees) {
    if (degrees == 0) return p;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
}  // namespace

Vector3 Transform::localPosition() const {
    RectTransform* rect = rectTransform();
    return rect ? rect->LocalPositionFromAnchored() : localPosition_;
}

void Transform::SetLocalPosition(Vector3 p) {
    if (RectTransform* rect = rectTransform()) {
        rect->SetAnchoredFromLocal(p);
    } else if (localPosition_ != p) {
        localPosition_ = p;
        PlacementChanged();
    }
}

void Transform::SetLocalScale(Vector3 s) {
    // Writing an equal value leaves the counter alone, so stored scales stay valid.
    if (localScale_ == s) return;
    localScale_ = s;
    PlacementChanged();
}

void Transform::SetLocalRotation(float degrees) {
    if (localRotation_ == degrees) return;
    localRotation_ = degrees;
    PlacementChanged();
}

std::uint64_t Transform::placementVersion() { return version; }

void Transform::PlacementChanged() { ++version; }

RectTransform* Transform::rectTransform() const {
    // The search repeats while rect_ is null, so a RectTransform added later is still found.
    if (!rect_)
        if (RectTransform* found = owner_.GetComponent<RectTransform>()) found->Link();
    return rect_;
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: (1, 0) with scale 2, 90 degrees and position (5, 0) becomes
    // (5, 2). InverseTransformPoint undoes these in reverse order.
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vector3 inParent = Rotate(scaled, localRotation_) + localPosition();
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 unrotated = Rotate(inParent - localPosition(), -localRotation_);
    // An axis scaled to zero has no inverse; its coordinate becomes 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y), safeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    Transform* p = parent();
    return localRotation_ + (p ? p->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    if (lossyScaleAt_ == version) return lossyScale_;
    Transform* p = parent();
    Vector3 s = p ? p->lossyScale() : Vector3::One();
    lossyScale_ = {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
    lossyScaleAt_ = version;
    return lossyScale_;
}

}  // namespace engine
