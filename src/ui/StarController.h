#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

// One star of the rating: choosing it lights it and every star of a lower index.
class StarController : public engine::Component, public IStarsHandler {
public:
    int index = 0;
    engine::Handle<engine::Image> icon;
    engine::Color iconActive;
    engine::Color iconInactive;

    // The star's button action.
    void Change();
    void OnChange(int chosen) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
