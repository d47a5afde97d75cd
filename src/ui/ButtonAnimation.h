#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TweenEase.h"
#include "engine/ui/RectTransform.h"

// The menu's attention loop over a list of items: each item bounces, pulses and has a light
// sweep across it, then rests, and starts again; the items start one after another.
class ButtonAnimation : public engine::Component {
public:
    struct WeaponInstance {
        engine::Handle<engine::RectTransform> item;
        engine::Handle<engine::RectTransform> flash;
    };

    std::vector<WeaponInstance> listOfObjects;
    float objectsDelay = 0;
    float scaleValue = 1.1f;
    float scaleDuration = 0;
    engine::Ease scaleEase = engine::Ease::Default;
    float moveYValue = 1.1f;
    float moveYDuration = 0;
    engine::Ease moveYEase = engine::Ease::Default;
    float flashFromX = 0;
    float flashToX = 0;
    float flashDuration = 1.1f;
    engine::Ease flashEase = engine::Ease::Default;

protected:
    void Start() override;

private:
    engine::Task Animate();
    void Loop(const WeaponInstance& instance) const;
};
