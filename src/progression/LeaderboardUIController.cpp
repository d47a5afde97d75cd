/*
 * Rebuilds the leaderboard rows whenever a tab event arrives over the bus. Start raises the first
 * such event itself, for World, so tabs and list begin in agreement by the same path as a press.
 * Each rebuild retires the old rows, takes a fresh ranking and makes one row per entry.
 */
#include "progression/LeaderboardUIController.h"

#include "core/DataStorage.h"
#include "core/EventBus.h"
#include "progression/LeaderboardController.h"
#include "progression/LeaderboardRanking.h"

void LeaderboardUIController::Awake() { EventBusSystem::EventBus::Subscribe(this); }

void LeaderboardUIController::OnDestroy() { EventBusSystem::EventBus::Unsubscribe(this); }

void LeaderboardUIController::Start() {
    EventBusSystem::EventBus::RaiseEvent<ILeaderboardTypeHandler>([](ILeaderboardTypeHandler& h) { h.OnChange(LeaderboardType::World); });
}

void LeaderboardUIController::OnChange(LeaderboardType selectedType) {
    currentType = selectedType;
    GenerateLeaderboard(selectedType);
}

void LeaderboardUIController::GenerateLeaderboard(LeaderboardType leaderboardType) {
    engine::GameObject* parent = content.Get();
    if (!parent) return;
    // Removal waits for the frame's end, so Destroy does not alter the children during this walk.
    for (const auto& row : parent->children()) {
        // Out of the layout and the drawing now; gone at the end of the frame.
        row->SetActive(false);
        engine::GameObject::Destroy(row.get());
    }
    // Entry 0 and the region to filter by both come from the save record, so the player passes the
    // Country filter too.
    std::vector<LeaderboardPlayer> entries = LeaderboardRanking::Ranked(LeaderboardController::Instance().GetLeaderboardPlayers(),
                                                                        leaderboardType, DataStorage::Instance().PlayerData.region);
    for (size_t i = 0; i < entries.size(); ++i) {
        const LeaderboardPlayer& entry = entries[i];
        // Null when the table has no such region; the fallback flag is then used.
        const RegionsData::Region* region = regionsData.Find(entry.region);
        const std::string& flag = region ? region->flag : unknownRegionFlag;
        // Counted within the chosen tab: the same player may be second in Country and 40th in
        // World.
        int place = static_cast<int>(i);
        engine::GameObject& row = engine::GameObject::Instantiate(playerTemplate, parent, "Row");
        if (auto* panel = row.GetComponent<LeaderboardPlayerPanel>()) panel->Init(entry.playerName, entry.score, place, flag);
        if (entry.isRealPlayer)
            if (LeaderboardPlayerPanel* bottom = playerBottomPanel.Get()) bottom->Init(entry.playerName, entry.score, place, flag);
    }
}
