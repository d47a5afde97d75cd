#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/TweenEase.h"

// One heart of the endless mode's lives row: full, empty, or playing its loss.
class HeartController : public engine::Component {
public:
    engine::Handle<engine::GameObject> fullHeart;
    engine::Vector3 addScale{0.3f, 0.3f, 0};
    float scaleDuration = 0.25f;
    engine::Ease scaleEase = engine::Ease::OutBack;
    float fadeDuration = 0.3f;

    void SetHeart(bool isActive);
    void AnimateHeart();

private:
    void ResetHeart();
    engine::Task LoseHeart();
};
