/*
 * Compares the acceleration with the threshold every frame and raises a shake event when it is
 * reached and the interval has passed.
 */
#include "ui/ShakeDetection.h"

#include "core/EventInterfaces.h"
#include "engine/Log.h"
#include "engine/Accelerometer.h"
#include "engine/Time.h"

void ShakeDetection::Start() { squaredShakeThreshold = shakeDetectionThreshold * shakeDetectionThreshold; }

void ShakeDetection::Update() {
    if (!isActive) return;
    const engine::Vector3 g = engine::Accelerometer::acceleration();
    const float now = static_cast<float>(engine::Time::unscaledTime());
    // Squared lengths avoid a square root: a threshold of 2 compares against 4. After a shake at
    // 10 s, the next counts from 10.5 s.
    if (g.x * g.x + g.y * g.y + g.z * g.z < squaredShakeThreshold || now < timeSinceLastShake + minShakeInterval) return;
    engine::Debug::Log("Shake!");
    EventBusSystem::EventBus::RaiseEvent<IInputHandler>([](IInputHandler& h) { h.OnShake(); });
    timeSinceLastShake = now;
}
