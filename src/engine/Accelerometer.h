#pragma once

#include "engine/Math.h"

namespace engine {

// The device's acceleration in g, as a phone's accelerometer reports it: the front end feeds what
// its sensor reads, a script or a test sets a reading, and with neither it reads a steady 1 g down.
class Accelerometer {
public:
    static constexpr Vector3 kAtRest{0, 0, -1};

    static Vector3 acceleration();
    static void SetReading(Vector3 g);
};

}  // namespace engine
