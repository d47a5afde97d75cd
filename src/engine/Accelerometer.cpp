#include "engine/Accelerometer.h"

#include "engine/Engine.h"

namespace engine {

namespace {
Vector3 reading = Accelerometer::kAtRest;

// Each test starts on a device at rest.
[[maybe_unused]] const bool kResetRegistered = [] {
    Engine::AddResetHook([] { reading = Accelerometer::kAtRest; });
    return true;
}();
}  // namespace

Vector3 Accelerometer::acceleration() { return reading; }

void Accelerometer::SetReading(Vector3 g) { reading = g; }

}  // namespace engine
