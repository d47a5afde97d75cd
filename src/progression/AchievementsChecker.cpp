/*
 * Compares the counters in the save record with the achievement thresholds and leads the player
 * through the new medals one by one. Awake brings the counters up to date, and Init must come
 * after it because the queue is filled from those counters. From then on the medal scene's events
 * drive the queue: OnShown stores the date and hands out the front entry, OnClosed drops it and
 * opens the scene for the next.
 */
#include "progression/AchievementsChecker.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "core/SceneLoader.h"
#include "core/ServerTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "progression/AchievementCounters.h"
#include "progression/LoginStreak.h"

void AchievementsChecker::Awake() {
    EventBusSystem::EventBus::Subscribe(this);
    CreateAchievementData();
    CountProgress();
}

void AchievementsChecker::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void AchievementsChecker::CreateAchievementData() { AchievementCounters::Create(DataStorage::Instance().PlayerData); }

void AchievementsChecker::CountProgress() {
    ::PlayerData& data = DataStorage::Instance().PlayerData;
    AchievementCounters::CountGames(data);
    LoginStreak::Count(data, ServerTime::Instance().GetDate());
    AchievementCounters::Log(data);
}

void AchievementsChecker::Init() {
    FindAndGiveAchievements();
    DataStorage::Instance().SaveData();
    EventBusSystem::EventBus::RaiseEvent<IMainMenuInitSequenceHandler>([](IMainMenuInitSequenceHandler& h) { h.OnNext(); });
}

void AchievementsChecker::FindAndGiveAchievements() {
    for (std::string& id : AchievementCounters::NewlyReached(achievementsData, DataStorage::Instance().PlayerData))
        achievementIDsToGive.push_back(std::move(id));
    for (const std::string& id : achievementIDsToGive) engine::Debug::Log("[Achievements] [Give] " + id);
    CheckIfNeedToOpenScenes();
}

void AchievementsChecker::CheckIfNeedToOpenScenes() {
    const engine::Scene* menu = gameObject().scene();
    if (achievementIDsToGive.empty() || !menu || !menu->isLoaded() || menu->isUnloading()) return;
    SceneLoader::Instance().OpenScene(MedalScene, engine::LoadSceneMode::Additive);
}

void AchievementsChecker::OnShown() {
    // The queue is empty when the medal scene was opened from the achievements list, so nothing is
    // given or dated then.
    if (achievementIDsToGive.empty()) return;
    const AchievementEntry* entry = achievementsData.Find(achievementIDsToGive.front());
    if (!entry) return;
    ::PlayerData& data = DataStorage::Instance().PlayerData;
    // Stored before the event is raised, because AchievementShowTranslations looks the date up in
    // the save while handling it.
    data.achievements[entry->ID] = ServerTime::Instance().GetDate();
    EventBusSystem::EventBus::RaiseEvent<IAchievementsShowHandler>([entry](IAchievementsShowHandler& h) { h.OnCanBeInited(*entry); });
    DataStorage::Instance().SaveData();
}

void AchievementsChecker::OnClosed() {
    if (achievementIDsToGive.empty()) return;
    // With A and B queued, closing A leaves B in front and reopens the scene; closing B empties
    // the queue and opens nothing.
    achievementIDsToGive.erase(achievementIDsToGive.begin());
    CheckIfNeedToOpenScenes();
}
