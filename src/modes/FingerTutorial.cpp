/*
 * Shows and hides a pointing finger with a fade and an endless up-and-down move. Show goes through
 * Reset first, so that the move starts from the rest position; Hide only fades the image.
 */
#include "modes/FingerTutorial.h"

#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/UiTweens.h"

void FingerTutorial::Awake() { LowerAlpha(); }

void FingerTutorial::LowerAlpha() {
    // Each call takes off another 1: an image authored at alpha 1 is at 0 after Awake and at -1
    // after the Reset in Show.
    if (engine::Image* image = fingerImage.Get()) image->color.a -= 1;
}

void FingerTutorial::Reset() {
    if (engine::Image* image = fingerImage.Get()) engine::Tweens::Kill(engine::Handle<engine::Object>(image));
    if (engine::GameObject* finger = fingerTransform.Get()) {
        engine::Tweens::Kill(finger->transform());
        finger->transform().SetLocalPosition({kRestX, moveYDefault, 0});
    }
    LowerAlpha();
}

void FingerTutorial::Show() {
    Reset();
    if (engine::Image* image = fingerImage.Get()) engine::UiTweens::Fade(*image, 1, fadeInDuration);
    engine::GameObject* finger = fingerTransform.Get();
    if (!finger) return;
    engine::Transform* transform = &finger->transform();
    // The move starts from the y that Reset has just set. With the default values it swings
    // between -35 and 0, taking 0.6 seconds each way.
    engine::Tweens::To(
        engine::Handle<engine::Object>(finger), [transform] { return transform->localPosition().y; },
        [transform](float y) {
            engine::Vector3 p = transform->localPosition();
            transform->SetLocalPosition({p.x, y, p.z});
        },
        moveY, moveYDuration)
        .SetEase(moveYEase)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void FingerTutorial::Hide() {
    if (engine::Image* image = fingerImage.Get()) engine::UiTweens::Fade(*image, 0, fadeOutDuration);
}
