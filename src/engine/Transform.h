#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;

// Position, scale and rotation (about z, in degrees) relative to the parent object.
// World units are canvas reference units.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    GameObject& owner_;
    Vector3 localPosition_{};
    Vector3 localScale_ = Vector3::One();
    float localRotation_ = 0;
};

}  // namespace engine
