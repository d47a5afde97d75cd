#include "ui/ThemeSelection.h"

#include "core/GameStateController.h"

void ThemeSelection::Awake() {
    EventBusSystem::EventBus::Subscribe(this);
    Refresh();
}

void ThemeSelection::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void ThemeSelection::SetTheme() { GameStateController::Instance().ChangeColorTheme(themeName); }

void ThemeSelection::Refresh() {
    if (engine::GameObject* mark = selection.Get())
        mark->SetActive(GameStateController::Instance().GetCurrentThemeName() == themeName);
}
