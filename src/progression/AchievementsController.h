#pragma once

#include <functional>
#include <optional>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "progression/AchievementsData.h"

// The achievements list: a section per counter, built once on its first frame. A tapped earned
// tile opens the medal scene on top and hands it the tile's achievement when it starts.
class AchievementsController : public engine::Component, public IAchievementControllerHandler, public IAchievementHandler {
public:
    engine::Handle<engine::GameObject> content;
    // One section, carrying an AchievementSection.
    std::function<void(engine::GameObject&)> achievementsSectionTemplate;
    // The achievement the list asked to show; none until a tile is tapped.
    std::optional<AchievementEntry> achievementEntry;

    void CreatePanels();
    // Opens nothing while the medal scene is loaded or on its way, so it never gets two entries.
    void OnNeedToShow(const AchievementEntry& entry) override;
    void OnShown() override;
    void OnClosed() override {}

protected:
    void Awake() override;
    void Start() override { CreatePanels(); }
    void OnDestroy() override;
};
