/*
 * Runs the press and release tweens of a panel. Each handler kills the tween in progress, reads
 * from the current x scale how far the panel has come, and shortens the new tween to the part
 * still to go.
 */
#include "ui/ButtonPressAnimation.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

float ButtonPressAnimation::PressedShare(float scale, float pointerDownScale) {
    return std::clamp((scale - 1) / (pointerDownScale - 1), 0.0f, 1.0f);
}

void ButtonPressAnimation::Awake() {
    if (pointerDownScale != 1) return;
    // The shares divide by the way from rest to the press scale, which would be nothing.
    engine::Debug::LogError("ButtonPressAnimation on " + gameObject().name() +
                            " refused: its press scale is the rest scale 1");
    // Both handlers return early while disabled, so PressedShare never divides by zero through
    // them.
    SetEnabled(false);
}

void ButtonPressAnimation::PointerDown() {
    engine::GameObject* pressed = panel.Get();
    if (!pressed || !enabled()) return;
    engine::Transform& t = pressed->transform();
    engine::Tweens::Kill(t);
    // With a press scale of 0.95 and the panel caught at 0.98, PressedShare gives 0.4, so 0.6 of
    // pointerDownTime remains.
    const float share = 1 - PressedShare(t.localScale().x, pointerDownScale);
    engine::Tweens::Scale(t, pointerDownScale, pointerDownTime * share).SetEase(pointerDownEase);
}

void ButtonPressAnimation::PointerUp() {
    engine::GameObject* pressed = panel.Get();
    if (!pressed || !enabled()) return;
    engine::Transform& t = pressed->transform();
    engine::Tweens::Kill(t);
    const float share = PressedShare(t.localScale().x, pointerDownScale);
    engine::Tweens::Scale(t, pointerUpScale, pointerUpTime * share).SetEase(pointerUpEase);
}
