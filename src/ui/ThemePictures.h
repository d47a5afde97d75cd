#pragma once

#include <string_view>

#include "engine/PixelImage.h"

// The pictures of the colour themes, drawn by the game: the screens' light and dark backgrounds and
// the palette button's icon.
namespace ThemePictures {

inline constexpr const char* kLightBackground = "background_light";
inline constexpr const char* kDarkBackground = "background_dark";
// One colour, white, tinted when drawn.
inline constexpr const char* kPaletteIcon = "palette";

// The picture of one of the ids above; an empty image for any other.
engine::PixelImage Draw(std::string_view id);

}  // namespace ThemePictures
