/*
 * Turns a tab press into an event on the bus and restyles the tab when the event arrives, so the
 * pressed tab changes by the same path as the others.
 */
#include "progression/LeaderboardTypeSwitcher.h"

#include "core/EventBus.h"
#include "core/GameStateController.h"
#include "engine/GameObject.h"

void LeaderboardTypeSwitcher::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void LeaderboardTypeSwitcher::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void LeaderboardTypeSwitcher::Change() {
    // A copy, so the lambda carries the value and does not depend on this tab.
    LeaderboardType type = leaderboardType;
    EventBusSystem::EventBus::RaiseEvent<ILeaderboardTypeHandler>([type](ILeaderboardTypeHandler& h) { h.OnChange(type); });
}

void LeaderboardTypeSwitcher::OnChange(LeaderboardType selectedType) {
    bool selected = selectedType == leaderboardType;
    if (engine::GameObject* panel = selectedPanel.Get()) panel->SetActive(selected);
    if (engine::Text* text = label.Get())
        text->color = GameStateController::Instance().IsCurrentThemeLight() || selected ? textDark : textLight;
}
