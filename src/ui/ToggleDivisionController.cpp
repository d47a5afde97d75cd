/*
 * Colours the two signs from the switch's state and the current theme, and hears of theme changes
 * between Awake and OnDestroy.
 */
#include "ui/ToggleDivisionController.h"

#include "core/GameStateController.h"

void ToggleDivisionController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void ToggleDivisionController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void ToggleDivisionController::Colour(float duration) {
    // With no game state controller to ask, the light pair is used.
    const bool light = !GameStateController::Exists() || GameStateController::Instance().IsCurrentThemeLight();
    const engine::Color highlighted = light ? divisionActive : divisionActiveDark;
    const engine::Color plain = light ? divisionInactive : divisionInactiveDark;
    // An inactive switch highlights the left sign, an active one the right.
    SwitchColours::Apply(divisionLeft.Get(), isActive ? plain : highlighted, duration, animationColorEase);
    SwitchColours::Apply(divisionRight.Get(), isActive ? highlighted : plain, duration, animationColorEase);
}
