#include "progression/AchievementSection.h"

#include "core/LanguageController.h"
#include "progression/AchievementEntryController.h"

namespace {
const char* TitleKey(AchievementType type) {
    switch (type) {
        case AchievementType::GamesWon: return "Games Won";
        case AchievementType::OverallGames: return "Overall games";
        case AchievementType::DaysInRow: return "Days in a row playing";
    }
    return nullptr;
}
}  // namespace

void AchievementSection::Init(AchievementType type) {
    if (const char* key = TitleKey(type))
        if (engine::Text* title = label.Get()) title->text = engine::LocalizationSystem::Main().GetLocalizedString(LanguageController::Table, key);
    engine::GameObject* parent = content.Get();
    if (!parent) return;
    for (const AchievementEntry& entry : achievementsData.achievements) {
        if (entry.type != type) continue;
        engine::GameObject& tile = engine::GameObject::Instantiate(achievementEntryTemplate, parent, entry.ID);
        if (auto* controller = tile.GetComponent<AchievementEntryController>()) controller->Init(entry);
    }
}
