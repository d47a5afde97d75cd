#pragma once

#include <string_view>

#include "engine/PixelImage.h"

// The medal scene's light and glow, white with soft alpha so the scene tints them: "spotlight" is
// a cone from the picture's centre pointing down (it turns about its tip), "medal_glow" a round
// glow fading to its edge, "medal_shine" a streak across the disc of a medal picture.
namespace MedalStagePictures {

inline constexpr const char* kSpotlight = "spotlight";
inline constexpr const char* kGlow = "medal_glow";
inline constexpr const char* kShine = "medal_shine";

// The picture's pixels; an empty image for another id.
engine::PixelImage Draw(std::string_view name);

}  // namespace MedalStagePictures
