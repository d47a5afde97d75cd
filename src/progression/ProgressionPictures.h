#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/PixelImage.h"

// The medals of the achievements and the month trophies, in their own colours, drawn by code at
// first use through the sprites' picture source.
namespace ProgressionPictures {

// Drawn at twice their 64-point design size.
constexpr int kPixels = 128;

// "medal_<counter>_<metal>" for the counters won, started and streak and the metals bronze, silver,
// gold and platinum; "trophy_2024_01" to "trophy_2024_12".
const std::vector<std::string>& Names();

// The picture's pixels; an empty image for an unknown id.
engine::PixelImage Draw(std::string_view name);

}  // namespace ProgressionPictures
