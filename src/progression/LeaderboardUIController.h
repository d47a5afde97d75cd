#pragma once

#include <functional>
#include <string>

#include "core/EventInterfaces.h"
#include "core/RegionsData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "progression/LeaderboardPlayerPanel.h"

// The list of the leaderboard screen: every row is made again whenever a tab is chosen and on the
// first frame, from the list as it is then.
class LeaderboardUIController : public engine::Component, public ILeaderboardTypeHandler {
public:
    // Builds one row, which carries a LeaderboardPlayerPanel.
    std::function<void(engine::GameObject&)> playerTemplate;
    engine::Handle<engine::GameObject> content;
    RegionsData regionsData;
    // Below the list: the player's own row again.
    engine::Handle<LeaderboardPlayerPanel> playerBottomPanel;
    std::string unknownRegionFlag;
    LeaderboardType currentType = LeaderboardType::World;

    void OnChange(LeaderboardType selectedType) override;
    void GenerateLeaderboard(LeaderboardType leaderboardType);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
