#pragma once

#include "engine/Component.h"

// Reports a shake of the device (an acceleration of at least the threshold) at most once per
// interval; nothing in the game answers it yet.
class ShakeDetection : public engine::Component {
public:
    bool isActive = true;
    // In g.
    float shakeDetectionThreshold = 2;
    // Seconds of real time.
    float minShakeInterval = 0.5f;
    float squaredShakeThreshold = 0;
    float timeSinceLastShake = 0;

protected:
    void Start() override;
    void Update() override;
};
