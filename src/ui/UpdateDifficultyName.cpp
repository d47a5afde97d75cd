#include "ui/UpdateDifficultyName.h"

#include <stdexcept>

#include "core/GameStateController.h"
#include "core/LanguageController.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"

namespace {
Difficulty CurrentDifficulty() {
    const DifficultySettings* settings = GameStateController::Instance().GetCurrentDifficultySettings();
    if (!settings) throw std::runtime_error("No difficulty settings for the current difficulty");
    return settings->difficulty;
}
}  // namespace

std::string UpdateDifficultyName::NameKey(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "Easy";
        case Difficulty::Normal: return "Medium";
        case Difficulty::Hard: return "Hard";
        case Difficulty::Insane: return "Expert";
    }
    throw std::out_of_range("No name for the difficulty " + std::to_string(static_cast<int>(difficulty)));
}

void UpdateDifficultyName::Awake() {
    EventBusSystem::EventBus::Subscribe(this);
    Redraw();
}

void UpdateDifficultyName::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void UpdateDifficultyName::Redraw() {
    engine::Text* text = label.Get();
    if (!text) return;
    const std::string key = NameKey(CurrentDifficulty());
    text->text = engine::LocalizationSystem::Main().GetLocalizedString(LanguageController::Table, key);
}

void DifficultyText::Start() { gameObject().SetActive(CurrentDifficulty() == difficulty); }
