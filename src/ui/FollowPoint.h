#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/GameObject.h"

// Keeps its object on another object's position, every frame.
class FollowPoint : public engine::Component {
public:
    // The object followed (its transform).
    engine::Handle<engine::GameObject> target;

protected:
    void Update() override;
};
