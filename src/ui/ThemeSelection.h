#pragma once

#include "core/GameEnums.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/ThemeFollower.h"

// A theme's button: pressing it makes its theme current; its mark shows while that theme is.
class ThemeSelection : public ThemeFollower {
public:
    ColorThemeName themeName = ColorThemeName::Light;
    engine::Handle<engine::GameObject> selection;

    // The button's action.
    void SetTheme();

protected:
    void Refresh() override;
};
