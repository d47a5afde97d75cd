/*
 * Reads the current difficulty from the game state controller, to write its localized name into a
 * label or to decide whether an object stays active.
 */
#include "ui/UpdateDifficultyName.h"

#include <stdexcept>

#include "core/DifficultySettings.h"
#include "core/GameStateController.h"
#include "core/LanguageController.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"

namespace {
Difficulty CurrentDifficulty() {
    const DifficultySettings* settings = GameStateController::Instance().GetCurrentDifficultySettings();
    // The pointer is dereferenced next, so absent settings end in an exception.
    if (!settings) throw std::runtime_error("No difficulty settings for the current difficulty");
    return settings->difficulty;
}
}  // namespace

void UpdateDifficultyName::Awake() {
    EventBusSystem::EventBus::Subscribe(this);
    Redraw();
}

void UpdateDifficultyName::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void UpdateDifficultyName::Redraw() {
    engine::Text* text = label.Get();
    // With no label the difficulty isn't looked up, so nothing can throw.
    if (!text) return;
    text->text = engine::LocalizationSystem::Main().GetLocalizedString(LanguageController::Table, DifficultyKey(CurrentDifficulty()));
}

// Compared once, here: a later change of difficulty doesn't switch the object.
void DifficultyText::Start() { gameObject().SetActive(CurrentDifficulty() == difficulty); }
