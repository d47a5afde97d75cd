#pragma once

#include "core/EventInterfaces.h"
#include "engine/Component.h"

// The base of a component that follows the colour theme: it listens from its creation to its
// destruction and refreshes right after subscribing and at every change of the theme.
class ThemeFollower : public engine::Component, public IColorThemeHandler {
public:
    void OnRefresh() override { Refresh(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void Refresh() = 0;
};
