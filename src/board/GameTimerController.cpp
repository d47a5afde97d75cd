#include "board/GameTimerController.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/DataStorage.h"
#include "engine/Time.h"

void GameTimerController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void GameTimerController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void GameTimerController::Start() {
    currentTime = 0;
    Redraw();
    OnUpdateVisibility();
}

void GameTimerController::Update() {
    if (isPaused) return;
    currentTime += static_cast<float>(engine::Time::deltaTime());
    // One second at most per frame; a long frame's surplus is counted on the next ones.
    if (currentTime >= 1) {
        currentTime -= 1;
        // Stops at its top rather than wrapping round to a negative time.
        if (time < std::numeric_limits<int>::max()) time += 1;
        Redraw();
    }
}

void GameTimerController::InitTime(int newTime) {
    // A saved time below zero was never played; the clock starts from zero.
    time = std::max(newTime, 0);
    Redraw();
}

void GameTimerController::SetPause(bool isPause) { isPaused = isPause; }

void GameTimerController::OnUpdateVisibility() {
    if (engine::CanvasGroup* group = canvasGroup.Get())
        group->alpha = DataStorage::Instance().PlayerData.isTimer ? 1.0f : 0.0f;
}

std::string GameTimerController::TimeText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void GameTimerController::Redraw() {
    if (engine::Text* text = timerText.Get()) text->text = TimeText(time);
}
