#pragma once

#include <vector>

#include "core/GameEnums.h"
#include "engine/Math.h"
#include "engine/OrderedDictionary.h"

// One colour theme: a colour per role.
class ColorThemeData {
public:
    struct ColorPerEnum {
        ColorThemeEnum type = ColorThemeEnum::Accent;
        engine::Color color;
    };

    ColorThemeName themeName = ColorThemeName::Light;
    // Built from colorsList at start-up.
    engine::OrderedDictionary<ColorThemeEnum, ColorPerEnum> colors;
    std::vector<ColorPerEnum> colorsList;

    // Fills colors from colorsList in list order; a repeated role is reported and the first kept.
    void BuildColors();
};
