#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "progression/TrophyRoom.h"

// One year of the trophy room: its number and its twelve trophies, three to a row.
class YearTrophiesPanel : public engine::Component {
public:
    engine::Handle<engine::Text> yearLabel;
    // The four rows, January to March first.
    std::vector<engine::Handle<engine::GameObject>> months;
    // One trophy, carrying a TrophyUI.
    std::function<void(engine::GameObject&)> trophyTemplate;

    void Init(const TrophyRoom::Year& year);
};
