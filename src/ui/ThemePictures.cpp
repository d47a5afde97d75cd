#include "ui/ThemePictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Math.h"
#include "engine/ShapeDistance.h"
#include "ui/Icons.h"

namespace ThemePictures {

namespace {
using engine::Color;
using engine::PixelImage;
using engine::Vector2;

// Half the reference screen: the soft shapes lose nothing when drawn scaled up, and a quarter of the
// pixels keeps the first switch to a theme quick.
constexpr int kBackgroundWidth = 540;
constexpr int kBackgroundHeight = 960;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A rounded square turned clockwise by `degrees` about its centre.
auto TiltedSquare(Vector2 centre, float half, float radius, float degrees) {
    float turn = degrees * std::numbers::pi_v<float> / 180, c = std::cos(turn), s = std::sin(turn);
    return [=](Vector2 p) {
        Vector2 d = p - centre;
        return engine::RoundedBoxDistance({d.x * c + d.y * s, -d.x * s + d.y * c}, {0, 0}, {half, half}, radius);
    };
}

// Lays the colour over the pixels the shape (a signed distance in pixels) covers within its bounds,
// edges anti-aliased.
template <class Shape>
void Cover(PixelImage& image, const Shape& shape, engine::Rect bounds, Color color) {
    int x0 = std::max(0, static_cast<int>(bounds.x)), y0 = std::max(0, static_cast<int>(bounds.y));
    int x1 = std::min(image.width, static_cast<int>(std::ceil(bounds.x + bounds.width)));
    int y1 = std::min(image.height, static_cast<int>(std::ceil(bounds.y + bounds.height)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float coverage = std::clamp(0.5f - shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 0.0f, 1.0f);
            if (coverage <= 0) continue;
            std::uint8_t* px = image.At(x, y);
            float srcA = coverage * color.a, dstA = px[3] / 255.0f, outA = srcA + dstA * (1 - srcA);
            auto mix = [&](float src, std::uint8_t dst) {
                return static_cast<std::uint8_t>(std::lround((src * srcA + dst / 255.0f * dstA * (1 - srcA)) / outA * 255));
            };
            px[0] = mix(color.r, px[0]);
            px[1] = mix(color.g, px[1]);
            px[2] = mix(color.b, px[2]);
            px[3] = static_cast<std::uint8_t>(std::lround(outA * 255));
        }
}

struct Backdrop {
    Color top, bottom, tiles;
};

// A gentle fall from the top colour to the bottom one, and a few large tiles in the accent colour,
// barely there, drifting in from the corners the screens leave free.
PixelImage DrawBackdrop(const Backdrop& look) {
    PixelImage image(kBackgroundWidth, kBackgroundHeight);
    for (int y = 0; y < image.height; ++y) {
        Color row = Color::Lerp(look.top, look.bottom, static_cast<float>(y) / static_cast<float>(image.height - 1));
        const std::uint8_t px[4] = {static_cast<std::uint8_t>(std::lround(row.r * 255)),
                                    static_cast<std::uint8_t>(std::lround(row.g * 255)),
                                    static_cast<std::uint8_t>(std::lround(row.b * 255)), 255};
        for (int x = 0; x < image.width; ++x) std::copy(px, px + 4, image.At(x, y));
    }
    struct Tile {
        Vector2 centre;
        float half, degrees, strength;
    };
    const Tile tiles[] = {{{530, 70}, 150, 16, 1},   {{440, 290}, 54, -12, 0.7f}, {{20, 880}, 175, -18, 1},
                          {{200, 745}, 34, 24, 0.6f}, {{505, 640}, 26, 8, 0.5f}};
    for (const Tile& tile : tiles) {
        float reach = tile.half * std::numbers::sqrt2_v<float> + 1;
        Cover(image, TiltedSquare(tile.centre, tile.half, tile.half * 0.3f, tile.degrees),
              {tile.centre.x - reach, tile.centre.y - reach, 2 * reach, 2 * reach},
              look.tiles.WithAlpha(look.tiles.a * tile.strength));
    }
    return image;
}

// An artist's palette on the icon grid (64 units a side): a disc with a thumb hole and four dabs of
// paint cut out.
PixelImage DrawPalette() {
    PixelImage image(Icons::kIconPixels, Icons::kIconPixels);
    const float scale = static_cast<float>(Icons::kIconPixels) / 64;
    struct Circle {
        Vector2 centre;
        float radius;
    };
    const Circle disc{{32, 32}, 27};
    const Circle holes[] = {{{41, 43}, 6}, {{21, 24}, 4.5f}, {{33, 17}, 4.5f}, {{45, 24}, 4.5f}, {{18, 37}, 4.5f}};
    auto palette = [&](Vector2 p) {
        Vector2 units = p * (1 / scale);
        float d = Length(units - disc.centre) - disc.radius;
        for (const Circle& hole : holes) d = std::max(d, hole.radius - Length(units - hole.centre));
        return d * scale;
    };
    Cover(image, palette, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)}, Color(1, 1, 1, 1));
    return image;
}
}  // namespace

PixelImage Draw(std::string_view id) {
    if (id == kLightBackground)
        return DrawBackdrop({Color::Hex("#F4F6FB"), Color::Hex("#E9EEF8"), Color::Hex("#3D7BFD").WithAlpha(0.06f)});
    if (id == kDarkBackground)
        return DrawBackdrop({Color::Hex("#121826"), Color::Hex("#0C111C"), Color::Hex("#5B93FF").WithAlpha(0.07f)});
    if (id == kPaletteIcon) return DrawPalette();
    return {};
}

}  // namespace ThemePictures
