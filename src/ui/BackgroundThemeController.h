#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "ui/ThemeFollower.h"

// A background picture that follows the theme: the light sprite under the Light theme, the dark one
// under any other, its fitter kept at the sprite's shape.
class BackgroundThemeController : public ThemeFollower {
public:
    engine::Handle<engine::Image> background;
    engine::Handle<engine::AspectRatioFitter> aspectRatioFitter;
    std::string themeLight;
    std::string themeDark;


protected:
    void Refresh() override;
};
