/*
 * Passes the clock, the saved trophies and the picture table to TrophyRoom and makes one panel for
 * each year it returns. CreateYears adds to what the parent already holds, so each call appends a
 * full set.
 */
#include "progression/TrophiesController.h"

#include "core/DataStorage.h"
#include "core/ServerTime.h"
#include "progression/TrophyRoom.h"
#include "progression/YearTrophiesPanel.h"

void TrophiesController::CreateYears() {
    engine::GameObject* parent = contentYears.Get();
    if (!parent) return;
    for (const TrophyRoom::Year& year :
         TrophyRoom::Years(ServerTime::Instance().GetDate(), DataStorage::Instance().PlayerData.allTrophies, yearsTrophiesData)) {
        engine::GameObject& panel = engine::GameObject::Instantiate(yearsTemplate, parent, "Year_" + std::to_string(year.year));
        if (auto* years = panel.GetComponent<YearTrophiesPanel>()) years->Init(year);
    }
}
