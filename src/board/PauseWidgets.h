#pragma once

#include <string>
#include <vector>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

// The pause button: flips the shared pause state and shows it.
class PauseIcon : public engine::Component, public IPauseHandler {
public:
    engine::Handle<engine::Image> icon;
    std::string iconPause = "pause";
    std::string iconUnpause = "play";
    bool isPaused = false;

    void ChangePause();
    void InitTime(int) override {}
    void SetPause(bool isPause) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A panel shown while the game is paused (or, with isEnableOnPause off, while it runs).
class PausePanel : public engine::Component, public IPauseHandler {
public:
    engine::Handle<engine::GameObject> panel;
    bool isEnableOnPause = true;
    // Shown only in games that offer a layout change.
    std::vector<engine::Handle<engine::GameObject>> layoutControls;

    void InitTime(int) override {}
    void SetPause(bool isPause) override;
    void Unpause();

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Lets editor-wired buttons pause and resume the game.
class GameOverallUtilities : public engine::Component {
public:
    void SetPause(bool isPause);
};

// The exit of the in-game settings panel resumes the game.
class GameSettingsController : public engine::Component {
public:
    void OnExit();
};
