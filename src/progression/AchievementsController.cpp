/*
 * Builds the sections of the achievements list and shows the medal of an entry again on request.
 * OnNeedToShow opens the medal scene and keeps the entry; OnShown passes it on when the scene
 * reports its start.
 */
#include "progression/AchievementsController.h"

#include "core/EventBus.h"
#include "core/SceneLoader.h"
#include "engine/SceneManager.h"
#include "progression/AchievementSection.h"
#include "progression/AchievementsChecker.h"

void AchievementsController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void AchievementsController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void AchievementsController::CreatePanels() {
    engine::GameObject* parent = content.Get();
    if (!parent) return;
    for (int t = 0; t < EnumCount<AchievementType>(); ++t) {
        const auto type = static_cast<AchievementType>(t);
        engine::GameObject& object = engine::GameObject::Instantiate(achievementsSectionTemplate, parent, std::string(EnumName(type)));
        if (auto* section = object.GetComponent<AchievementSection>()) section->Init(type);
    }
}

void AchievementsController::OnNeedToShow(const AchievementEntry& entry) {
    // Leaving here keeps the entry of the request that did open the scene, so a second tap cannot
    // swap the medal while it loads.
    if (!SceneLoader::Instance().OpenOnTopOnce(AchievementsChecker::MedalScene)) return;
    achievementEntry = entry;
}

void AchievementsController::OnShown() {
    // Still empty if the medal scene starts before this list has asked for one.
    if (!achievementEntry) return;
    const AchievementEntry& entry = *achievementEntry;
    EventBusSystem::EventBus::RaiseEvent<IAchievementsShowHandler>([&entry](IAchievementsShowHandler& h) { h.OnCanBeInited(entry); });
}
