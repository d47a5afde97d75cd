#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "progression/YearsTrophiesData.h"

// The trophy room: on its first frame a panel per year from 2024 to the clock's year, oldest first,
// built from the save record as it is then.
class TrophiesController : public engine::Component {
public:
    engine::Handle<engine::GameObject> contentYears;
    // One year panel, carrying a YearTrophiesPanel.
    std::function<void(engine::GameObject&)> yearsTemplate;
    YearsTrophiesData yearsTrophiesData;

    void CreateYears();

protected:
    void Start() override { CreateYears(); }
};
