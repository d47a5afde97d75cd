#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// One tab of the leaderboard, World or Country. It shows its selected panel while it is chosen and
// colours its own label: on the light theme always textDark, on the dark one textDark when chosen
// (its panel is light) and textLight when not.
class LeaderboardTypeSwitcher : public engine::Component, public ILeaderboardTypeHandler {
public:
    LeaderboardType leaderboardType = LeaderboardType::World;
    engine::Handle<engine::GameObject> selectedPanel;
    engine::Handle<engine::Text> label;
    engine::Color textLight;
    engine::Color textDark;

    // The tab's button: every tab and the list follow.
    void Change();
    void OnChange(LeaderboardType selectedType) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
