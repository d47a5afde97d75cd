/*
 * Carries pause changes over the event bus, so that buttons and panels follow one state without
 * knowing each other. Senders raise SetPause on IPauseHandler; PauseIcon and PausePanel receive it
 * between their Awake and OnDestroy.
 */
#include "board/PauseWidgets.h"

#include "core/GameStateController.h"
#include "core/GameTypeRules.h"
#include "engine/GameObject.h"

namespace {
void RaisePause(bool isPause) {
    EventBusSystem::EventBus::RaiseEvent<IPauseHandler>([isPause](IPauseHandler& h) { h.SetPause(isPause); });
}
}  // namespace

void PauseIcon::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void PauseIcon::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

// The sprite is not changed here: that happens in SetPause, when the raised event arrives.
void PauseIcon::ChangePause() {
    isPaused = !isPaused;
    RaisePause(isPaused);
}

void PauseIcon::SetPause(bool isPause) {
    isPaused = isPause;
    // The sprite shows what a press will do, so a paused game shows iconUnpause.
    if (engine::Image* image = icon.Get()) image->sprite = isPause ? iconUnpause : iconPause;
}

void PausePanel::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void PausePanel::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void PausePanel::SetPause(bool isPause) {
    if (engine::GameObject* shown = panel.Get()) shown->SetActive(isPause == isEnableOnPause);
    // Asked on every pause change, so the controls follow the current game type.
    bool offered = GameTypeRules::OffersLayoutChange(GameStateController::Instance().gameType);
    for (const auto& control : layoutControls)
        if (engine::GameObject* object = control.Get()) object->SetActive(offered);
}

void PausePanel::Unpause() { RaisePause(false); }

void GameOverallUtilities::SetPause(bool isPause) { RaisePause(isPause); }

void GameSettingsController::OnExit() { RaisePause(false); }
