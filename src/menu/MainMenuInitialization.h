#pragma once

#include <deque>

#include "core/EventInterfaces.h"
#include "engine/Callbacks.h"
#include "engine/Component.h"

// Runs the menu's start-up steps one after another, from the menu's first frame. A step ends by
// raising IMainMenuInitSequenceHandler::OnNext once, at once or when its answer comes; a step that
// never raises it ends the sequence for this visit of the menu.
class MainMenuInitialization : public engine::Component, public IMainMenuInitSequenceHandler {
public:
    // Each step's callbacks run together, in their order; a step leaves the list as it starts.
    std::deque<engine::Callbacks<>> actions;

    void OnNext() override;

protected:
    void Awake() override;
    void Start() override { OnNext(); }
    void OnDestroy() override;
};
