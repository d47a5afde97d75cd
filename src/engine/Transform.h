#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

class GameObject;
class RectTransform;

// Position, scale and rotation (about z, in degrees) relative to the parent object.
// World units are canvas reference units.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    // For a UI object the local position follows its anchored position and its parent's rectangle.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The rectangle layout of a UI object; null for an object without a RectTransform.
    RectTransform* rectTransform() const;

    // Counts the changes of any object's position, scale, rotation, rectangle or parent, so what is
    // worked out from them can be kept until the next one; never zero.
    static std::uint64_t placementVersion();
    static void PlacementChanged();

private:
    friend class RectTransform;

    GameObject& owner_;
    mutable RectTransform* rect_ = nullptr;
    Vector3 localPosition_{};
    Vector3 localScale_ = Vector3::One();
    float localRotation_ = 0;
    // Kept while placementVersion stays the same.
    mutable Vector3 lossyScale_;
    mutable std::uint64_t lossyScaleAt_ = 0;
};

}  // namespace engine
