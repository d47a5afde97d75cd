#pragma once

#include <functional>

#include "core/RegionsData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// Makes the rows of the region screen, one per region in the table's order. Run when the screen is
// built, never by the game's flow.
class RegionSelectorController : public engine::Component {
public:
    engine::Handle<engine::GameObject> content;
    // Builds one row: a SelectRegion with a label and a localized text below it.
    std::function<void(engine::GameObject&)> regionTemplate;
    RegionsData regionsData;

    void Generate();
};
