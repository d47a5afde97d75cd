/*
 * Shows one heart as full or empty at once, or plays its loss as a swell with a fade; both ways
 * start by resetting its scale and opacity.
 */
#include "board/HeartController.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

void HeartController::ResetHeart() {
    engine::GameObject* heart = fullHeart.Get();
    if (!heart) return;
    // A scale tween still running would overwrite the scale set below.
    engine::Tweens::Kill(heart->transform());
    heart->transform().SetLocalScale(engine::Vector3::One());
    if (auto* image = heart->GetComponent<engine::Image>()) image->color.a = 1;
}

void HeartController::SetHeart(bool isActive) {
    ResetHeart();
    if (engine::GameObject* heart = fullHeart.Get()) heart->SetActive(isActive);
}

void HeartController::AnimateHeart() {
    ResetHeart();
    StartCoroutine(LoseHeart());
}

engine::Task HeartController::LoseHeart() {
    engine::GameObject* heart = fullHeart.Get();
    if (!heart) co_return;
    engine::Handle<engine::GameObject> handle(heart);
    engine::Tweens::Scale(heart->transform(), engine::Vector3::One() + addScale, scaleDuration).SetEase(scaleEase);
    // With the default 0.25 the fade starts after 0.125 seconds, while the heart is still
    // swelling.
    co_await engine::WaitForSecondsRealtime{scaleDuration * 0.5};
    // The heart may be destroyed during the wait, so it is looked up again through the handle.
    if (engine::GameObject* still = handle.Get())
        if (auto* image = still->GetComponent<engine::Image>()) engine::UiTweens::Fade(*image, 0, fadeDuration);
}
