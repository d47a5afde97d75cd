/*
 * Asks the game state controller for this theme, and marks the button only while the current
 * theme's name matches.
 */
#include "ui/ThemeSelection.h"

#include "core/GameStateController.h"

void ThemeSelection::SetTheme() { GameStateController::Instance().ChangeColorTheme(themeName); }

void ThemeSelection::Refresh() {
    if (engine::GameObject* mark = selection.Get())
        mark->SetActive(GameStateController::Instance().GetCurrentThemeName() == themeName);
}
