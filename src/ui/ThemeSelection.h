#pragma once

#include "core/EventInterfaces.h"
#include "core/GameEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// A theme's button: pressing it makes its theme current; its mark shows while that theme is.
class ThemeSelection : public engine::Component, public IColorThemeHandler {
public:
    ColorThemeName themeName = ColorThemeName::Light;
    engine::Handle<engine::GameObject> selection;

    // The button's action.
    void SetTheme();
    void OnRefresh() override { Refresh(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
};
