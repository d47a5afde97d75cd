/*
 * The theme change goes to the game state, while the panel methods set or flip the panel's active
 * flag and do nothing without a panel.
 */
#include "ui/PaletteController.h"

#include "core/GameStateController.h"

void PaletteController::ChangeColorTheme() { GameStateController::Instance().CycleColorTheme(); }

void PaletteController::SetPanelActive(bool active) {
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(active);
}

void PaletteController::ChangePanelActive() {
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(!shown->activeSelf());
}
