#pragma once

#include "core/GameEnums.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ThemeFollower.h"

// Colours an image and/or a label with a role of the current theme, or with a pair of its own for
// the Light theme and any other, when it is created and at every change of the theme.
class ColorThemeController : public ThemeFollower {
public:
    // Custom selects colorLight and colorNight.
    ColorThemeEnum colorType = ColorThemeEnum::Accent;
    engine::Handle<engine::Image> content;
    engine::Handle<engine::Text> contentText;
    engine::Color colorLight;
    engine::Color colorNight;

protected:
    void Refresh() override;
};
