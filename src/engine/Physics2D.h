#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider2D;

// Told when a trigger overlap of its object's colliders begins or ends. Every component of both
// objects that implements it is told, disabled ones included, so their bookkeeping stays whole.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider2D& other) = 0;
};

// An axis-aligned box on its object, centred at the world position plus offset, both scaled by
// the lossy scale. Two enabled colliders overlap when their layers meet, at least one of them is a
// trigger and their boxes intersect (touching edges do not). Overlaps are found once a frame in
// the overlap step; a collider that is disabled, deactivated or destroyed ends its overlaps at once.
class BoxCollider2D : public Component {
public:
    BoxCollider2D();
    ~BoxCollider2D() override;

    Vector2 size{1, 1};
    Vector2 offset{};
    bool isTrigger = false;

    int layer() const { return layer_; }
    void SetLayer(int layer);

    Rect WorldRect() const;
    // Overlaps are reported in the order the colliders were created.
    unsigned long long creationOrder() const { return order_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned long long order_;
    int layer_ = 0;
};

class Physics2D {
public:
    static constexpr int kLayerCount = 32;

    // Which layers meet; every pair does until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
