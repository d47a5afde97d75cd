#pragma once

#include "core/EventInterfaces.h"
#include "engine/ui/Text.h"
#include "ui/AnimatedSwitch.h"

// The division-sign switch: the two signs side by side, the chosen one highlighted, in a pair of
// colours for the light theme and another for the dark one.
class ToggleDivisionController : public AnimatedSwitch, public IColorThemeHandler {
public:
    engine::Handle<engine::Text> divisionLeft;
    engine::Handle<engine::Text> divisionRight;
    engine::Color divisionActive;
    engine::Color divisionInactive;
    engine::Color divisionActiveDark;
    engine::Color divisionInactiveDark;

    // Recolours both signs for the current theme at once.
    void OnRefresh() override { Colour(0); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Colour(float duration) override;
};
