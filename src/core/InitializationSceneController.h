#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "engine/ui/Selectable.h"

// The loading screen: a bar from 0 to 100 that follows the finished modules, and the opening of
// the first scene once every module is done and the bar is full.
class InitializationSceneController : public engine::Component {
public:
    engine::Handle<engine::Slider> progressBar;
    float duration = 0.3f;  // seconds each move of the bar takes
    engine::TweenHandle tween;
    // A maker's tool opened in place of the menu and the onboarding; empty for the game's own choice.
    std::string firstScene;

    // Moves the bar linearly from where it stands to `percent`.
    void UpdateProgressBar(float percent);
    // Polls every 0.5 s of real time until the bar is full, then opens firstScene when set, else
    // "Onboarding" on the first launch (clearing and saving the flag) or "MainMenu".
    void OnInitialize();

protected:
    void Start() override;

private:
    engine::Task OpenFirstScene();
};
