#pragma once

#include "engine/Math.h"

namespace engine {

// The device's accelerometer as the game reads it, in g: the front end sets each frame's reading,
// a headless run a scripted one. Until then it reads a steady 1 g, the device lying still.
class MotionInput {
public:
    static Vector3 acceleration() { return acceleration_; }
    static void SetAcceleration(Vector3 g) { acceleration_ = g; }
    static constexpr Vector3 kAtRest{0, 0, -1};

private:
    friend class Engine;
    static void Reset() { acceleration_ = kAtRest; }
    static inline Vector3 acceleration_ = kAtRest;
};

}  // namespace engine
