#include "progression/MedalStagePictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/VectorShapes.h"
#include "progression/ProgressionPictures.h"

namespace MedalStagePictures {

namespace {

// White pixels whose alpha is cover(x, y) in [0, 1], x and y from -1 to 1 across the picture.
engine::PixelImage White(int size, const std::function<float(float, float)>& cover) {
    engine::PixelImage image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            std::uint8_t* px = image.At(x, y);
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(cover(u, v), 0.0f, 1.0f) * 255));
        }
    return image;
}

float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A cone of about 30 degrees, brightest near its tip and fading out before the picture's edge.
float Spotlight(float u, float v) {
    if (v <= 0) return 0;
    const float distance = std::hypot(u, v);
    const float across = std::abs(std::atan2(u, v)) / 0.26f;
    return (1 - Smooth(0.6f, 1, across)) * Smooth(0, 0.08f, distance) * (1 - Smooth(0.55f, 0.98f, distance));
}

float Glow(float u, float v) {
    const float d = std::hypot(u, v);
    return (1 - Smooth(0, 1, d)) * (1 - Smooth(0, 1, d));
}

engine::PixelImage Shine() {
    using namespace engine::shapes;
    // The disc of the medal pictures: centre (32, 42), face radius 15.5 of 64 units.
    const Shape band = Intersect(Circle({32, 42}, 15.5f), Union({Segment({14, 48}, {38, 24}, 3.2f), Segment({24, 56}, {46, 34}, 1.6f)}));
    engine::PixelImage image(ProgressionPictures::kPixels, ProgressionPictures::kPixels);
    Paint(image, band, engine::Color(1, 1, 1, 1), 64.0f / ProgressionPictures::kPixels);
    return image;
}

}  // namespace

engine::PixelImage Draw(std::string_view name) {
    if (name == kSpotlight) return White(256, Spotlight);
    if (name == kGlow) return White(128, Glow);
    if (name == kShine) return Shine();
    return {};
}

}  // namespace MedalStagePictures
