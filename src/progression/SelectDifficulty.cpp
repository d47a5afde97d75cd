/*
 * Each tab announces its own difficulty when pressed and hears every announcement, its own
 * included. The tab whose difficulty matches grows its bar and the others shrink theirs, so no tab
 * needs to know its neighbours.
 */
#include "progression/SelectDifficulty.h"

#include "core/EventBus.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void SelectDifficulty::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void SelectDifficulty::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void SelectDifficulty::Start() {
    // Zero width agrees with previousActiveState starting as false, so the first selection grows
    // the bar from 0 to 1.
    if (engine::GameObject* bar = indicator.Get()) bar->transform().SetLocalScale({0, 1, 0});
}

void SelectDifficulty::Select() {
    const Difficulty chosen = difficulty;
    EventBusSystem::EventBus::RaiseEvent<IDifficultySelectionHandler>([chosen](IDifficultySelectionHandler& h) { h.OnSelect(chosen); });
}

void SelectDifficulty::OnSelect(Difficulty selected) { Animation(selected == difficulty); }

void SelectDifficulty::Animation(bool isActive) {
    // Selecting the shown difficulty again starts no second tween; only a change of state does.
    if (isActive == previousActiveState) return;
    previousActiveState = isActive;
    engine::GameObject* bar = indicator.Get();
    if (!bar) return;
    engine::Transform* transform = &bar->transform();
    engine::Tweens::To(
        bar, [transform] { return transform->localScale().x; },
        [transform](float x) {
            // The scale is read again at each step, so that only x changes and y and z keep their
            // current values.
            engine::Vector3 scale = transform->localScale();
            scale.x = x;
            transform->SetLocalScale(scale);
        },
        isActive ? 1.0f : 0.0f, indicatorDuration)
        .SetEase(indicatorEase);
}
