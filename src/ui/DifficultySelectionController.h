#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

// The entrance of the difficulty buttons: hidden and lowered before the scene fades in, then one
// after another faded in, lowered further and pulsed once. The shell's start and load hooks call it.
class DifficultySelectionController : public engine::Component {
public:
    struct SelectionButton {
        engine::Handle<engine::GameObject> transform;
        engine::Handle<engine::CanvasGroup> canvasGroup;
    };

    // How far below its built place a button ends: lowered before the fade-in, and as much again
    // while it enters. A scene builds its buttons this much higher.
    static constexpr float kEntranceDrop = 40;

    std::vector<SelectionButton> buttons;
    float duration = 0.3f;
    // Seconds of real time between two buttons.
    float durationOffset = 0.1f;

    void OnSceneStart();
    void OnSceneLoaded();

private:
    engine::Task Enter();
};
