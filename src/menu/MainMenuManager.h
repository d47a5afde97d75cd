#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The menu's page at its opening, its continue button and labels, and the launches its buttons call.
class MainMenuManager : public engine::Component, public ILanguageHandler {
public:
    engine::Handle<engine::GameObject> continueButton;
    engine::Handle<engine::Text> timerLabel;
    engine::Handle<engine::GameObject> endlessGamePanel;
    engine::Handle<engine::Text> endlessDescriptionLabel;
    // How many board shapes there are: a saved game is offered only on a layout that still exists.
    int layoutCount = 0;

    // Button actions.
    void StartNewGame();
    void ContinueGame();
    void TryToStartNewGame();
    void StartEndlessMode();
    void ContinueEndlessMode();
    void StartNewQuiz();

    void UpdateContinueButtons();
    // The language module has applied the new locale by now: the labels read it afresh.
    void OnSelect(const engine::Locale&) override { UpdateContinueButtons(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
