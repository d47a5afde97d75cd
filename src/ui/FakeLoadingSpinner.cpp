/*
 * Starts one endless linear tween over 360 degrees, whose end looks like its start, so restarts
 * don't show.
 */
#include "ui/FakeLoadingSpinner.h"

#include "engine/Transform.h"
#include "engine/Tween.h"

void FakeLoadingSpinner::Start() {
    engine::Transform& turned = transform();
    engine::Tweens::Rotate(turned, turned.rotation() - 360, duration)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetRealTime();
}
