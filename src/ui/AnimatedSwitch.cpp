/*
 * Keeps one on/off state and shows it: both entry points set isActive, then Show colours the
 * switch, moves the handle and calls the callbacks of the new state.
 */
#include "ui/AnimatedSwitch.h"

#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void AnimatedSwitch::Toggle() {
    isActive = !isActive;
    Show(animationTime);
}

void AnimatedSwitch::SetToggle(bool value) {
    // Setting the value it already has still runs the callbacks.
    isActive = value;
    Show(0);
}

void AnimatedSwitch::Show(float duration) {
    Colour(duration);
    if (engine::GameObject* moved = handle.Get()) {
        engine::RectTransform& rect = engine::RectTransform::Of(*moved);
        // A slide still running would otherwise keep pulling the handle away from its new place.
        engine::Tweens::Kill(engine::Handle<engine::Object>(&rect));
        const float x = isActive ? positions.x : positions.y;
        if (duration > 0)
            engine::UiTweens::AnchorPosX(rect, x, duration).SetEase(animationMoveEase);
        else
            rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
    }
    (isActive ? onActive : onInactive).Invoke();
}

namespace SwitchColours {
void Apply(engine::Graphic* graphic, engine::Color color, float duration, engine::Ease ease) {
    if (!graphic) return;
    engine::Tweens::Kill(engine::Handle<engine::Object>(graphic));
    if (duration > 0)
        engine::UiTweens::Color(*graphic, color, duration).SetEase(ease);
    else
        graphic->color = color;
}
}  // namespace SwitchColours

void ToggleController::Colour(float duration) {
    // Track and handle are separate tween targets, so each stops only its own colour change.
    SwitchColours::Apply(toggleImage.Get(), isActive ? toggleActive : toggleInactive, duration, animationColorEase);
    SwitchColours::Apply(handleImage.Get(), isActive ? handleActive : handleInactive, duration, animationColorEase);
}
