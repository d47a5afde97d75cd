#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/PixelImage.h"

// The game's icons, flags and medals, drawn by code when a sprite first needs them.
namespace Icons {

// Icons are drawn at twice their 64-point design size and scaled down when drawn.
constexpr int kIconPixels = 128;
// Flags keep a 3:2 shape.
constexpr int kFlagWidth = 192;
constexpr int kFlagHeight = 128;

// Every icon id: the one-colour icons are white with anti-aliased alpha (tinted when drawn);
// flags ("flag_" and a country code, and "flag_default") and the medals ("medal_gold", "medal_silver",
// "medal_bronze") and the tutorial's pointing hand ("finger") are in their own colours.
const std::vector<std::string>& Names();

// The icon's pixels; an empty image for an unknown id.
engine::PixelImage Draw(std::string_view name);

}  // namespace Icons
