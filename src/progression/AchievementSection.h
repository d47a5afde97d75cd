#pragma once

#include <functional>

#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "progression/AchievementsData.h"

// One section of the achievements list: a counter's title and a tile per achievement of it.
class AchievementSection : public engine::Component {
public:
    AchievementsData achievementsData;
    engine::Handle<engine::GameObject> content;
    // One tile, carrying an AchievementEntryController.
    std::function<void(engine::GameObject&)> achievementEntryTemplate;
    engine::Handle<engine::Text> label;

    void Init(AchievementType type);
};
