#include "progression/AchievementEntryController.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "core/EventInterfaces.h"
#include "core/LanguageController.h"

namespace {
bool IsEarned(const AchievementEntry& entry) { return DataStorage::Instance().PlayerData.achievements.ContainsKey(entry.ID); }
}  // namespace

void AchievementEntryController::Init(const AchievementEntry& entry) {
    achievementEntry = entry;
    if (engine::Image* image = icon.Get()) image->sprite = entry.icon;
    if (engine::Text* text = label.Get())
        text->text = engine::LocalizationSystem::Main().GetLocalizedString(LanguageController::Table, entry.ID + "_Description");
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = IsEarned(entry) ? alphaOpen : alphaClosed;
}

void AchievementEntryController::OpenAchievement() {
    if (!IsEarned(achievementEntry)) return;
    const AchievementEntry& entry = achievementEntry;
    EventBusSystem::EventBus::RaiseEvent<IAchievementControllerHandler>([&entry](IAchievementControllerHandler& h) { h.OnNeedToShow(entry); });
}
