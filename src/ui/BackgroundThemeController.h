#pragma once

#include <string>

#include "core/EventInterfaces.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

// A background picture that follows the theme: the light sprite under the Light theme, the dark one
// under any other, its fitter kept at the sprite's shape.
class BackgroundThemeController : public engine::Component, public IColorThemeHandler {
public:
    engine::Handle<engine::Image> background;
    engine::Handle<engine::AspectRatioFitter> aspectRatioFitter;
    std::string themeLight;
    std::string themeDark;

    void OnRefresh() override { Refresh(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
};
