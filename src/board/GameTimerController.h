#pragma once

#include <string>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

// The play clock: counts whole seconds of game time while the game is not paused.
class GameTimerController : public engine::Component, public IPauseHandler, public ITimerShowHandler {
public:
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> timerText;
    bool isPaused = true;
    float currentTime = 0;
    int time = 0;

    void InitTime(int newTime) override;
    void SetPause(bool isPause) override;
    void OnUpdateVisibility() override;
    int GetCurrentTime() const { return time; }
    std::string GetCurrentTimeAsText() const { return TimeText(time); }
    // "mm:ss", the minutes not capped.
    static std::string TimeText(int seconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Redraw();
};
