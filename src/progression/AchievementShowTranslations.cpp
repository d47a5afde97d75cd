/*
 * Fills the medal scene's two labels from the achievement event, which it hears from Awake until
 * OnDestroy. The title comes from the entry in the event, but the date is read from the save
 * record, so it has to be stored before the event is raised.
 */
#include "progression/AchievementShowTranslations.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "core/LanguageController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "progression/AchievementsData.h"

void AchievementShowTranslations::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void AchievementShowTranslations::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void AchievementShowTranslations::OnCanBeInited(const AchievementEntry& achievementEntry) {
    const engine::LocalizationSystem& strings = engine::LocalizationSystem::Main();
    const std::string titleKey = achievementEntry.ID + "_Title";
    engine::Debug::Log("[Achievements] " + achievementEntry.ID + " " + strings.GetLocalizedString(LanguageController::Table, titleKey));
    // The day as it was where the medal was earned.
    if (const SerializableDateTime* earned = DataStorage::Instance().PlayerData.achievements.Find(achievementEntry.ID))
        if (engine::Text* date = dateLabel.Get()) {
            // Reached only when the save holds a date for this ID; otherwise the label keeps the
            // text it already had.
            const engine::DateTime day = earned->AsWritten();
            date->text = engine::Format("{0} {1}, {2}", LanguageController::Instance().GetLocalizedMonth(day), day.Day(), day.Year());
        }
    if (engine::Text* title = titleLabel.Get()) title->text = strings.GetLocalizedString(LanguageController::Table, titleKey);
}
