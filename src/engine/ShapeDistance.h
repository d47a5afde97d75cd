#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

// Signed distance from p to a box with rounded corners (negative inside), given its centre and half size.
inline float RoundedBoxDistance(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    float qx = std::abs(p.x - centre.x) - half.x + radius, qy = std::abs(p.y - centre.y) - half.y + radius;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace engine
