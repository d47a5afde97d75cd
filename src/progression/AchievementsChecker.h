#pragma once

#include <string>
#include <vector>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "progression/AchievementsData.h"

// Derives the achievements from the save record each time the main menu is built: counts on
// creation, and in its start-up step queues every achievement newly reached and has them presented
// one at a time in the medal scene on top. An achievement is earned, with its date, when its
// presentation starts; one still queued when the menu goes is found again at the next menu.
class AchievementsChecker : public engine::Component, public IAchievementHandler {
public:
    static constexpr const char* MedalScene = "AchievementShow";

    AchievementsData achievementsData;
    // First in, first out; the front is the medal being presented.
    std::vector<std::string> achievementIDsToGive;

    // The main menu's start-up step: queues, saves and lets the next step run at once.
    void Init();
    // Raised by the medal scene when it starts and when it goes.
    void OnShown() override;
    void OnClosed() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateAchievementData();
    void CountProgress();
    void FindAndGiveAchievements();
    // Opens the medal scene for the front of the queue, only while this menu is loaded and not being
    // replaced: a menu replaced mid-queue takes the medal scene with it, and the next medal must not
    // open over the scene that follows.
    void CheckIfNeedToOpenScenes();
};
