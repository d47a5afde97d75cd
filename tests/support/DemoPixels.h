#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Math.h"
#include "engine/PixelImage.h"

// Pixel checks of the demo scene drawn in a 540 x 960 window (half the reference size).
namespace demo {

// Window pixel of a canvas point.
inline engine::Vector2 Px(float x, float y) { return {270 + x / 2, 480 - y / 2}; }

inline bool Near(const engine::PixelImage& image, engine::Vector2 p, const char* hex, int tolerance = 4) {
    engine::Color c = engine::Color::Hex(hex);
    const std::uint8_t* px = image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    int want[3] = {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(px[i] - want[i]) > tolerance) {
            ADD_FAILURE() << "pixel (" << p.x << ", " << p.y << ") is " << int(px[0]) << "," << int(px[1]) << "," << int(px[2])
                          << ", not " << hex;
            return false;
        }
    return true;
}

// Pixels in a window rectangle close to a colour: how much of a text or an icon shows there.
inline int Count(const engine::PixelImage& image, engine::Rect r, const char* hex, int tolerance = 40) {
    engine::Color c = engine::Color::Hex(hex);
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const std::uint8_t* px = image.At(x, y);
            n += std::abs(px[0] - c.r * 255) <= tolerance && std::abs(px[1] - c.g * 255) <= tolerance &&
                 std::abs(px[2] - c.b * 255) <= tolerance;
        }
    return n;
}

inline void ExpectDemoPixels(const engine::PixelImage& image) {
    EXPECT_TRUE(Near(image, {3, 3}, "#F4F6FB"));
    EXPECT_TRUE(Near(image, Px(-250, 700), "#3D7BFD"));
    EXPECT_TRUE(Near(image, Px(-200, 440), "#3D7BFD")) << "slider fill up to its value";
    EXPECT_TRUE(Near(image, Px(200, 440), "#B9C7E6"));
    EXPECT_TRUE(Near(image, Px(-380, 300), "#30A46C")) << "toggle on";
    EXPECT_TRUE(Near(image, Px(-350, -760), "#3D7BFD")) << "tile";
    EXPECT_TRUE(Near(image, Px(340, -760), "#E3ECFF")) << "spot";
    EXPECT_TRUE(Near(image, Px(233, -760), "#8FB0FF")) << "spot outline";
    EXPECT_TRUE(Near(image, Px(-400, 126), "#E3ECFF")) << "first row of the list";
    // The blocker's 30 % of #1F2937 over the green button.
    EXPECT_TRUE(Near(image, Px(420, 560), "#2D7E58", 6));
    // Texts: the dark title with its accent word, white "Play" on the button, row labels.
    EXPECT_GT(Count(image, {0, 15, 540, 60}, "#1F2937"), 150);
    EXPECT_GT(Count(image, {0, 15, 540, 60}, "#3D7BFD"), 60);
    EXPECT_GT(Count(image, {220, 110, 100, 40}, "#FFFFFF"), 40);
    EXPECT_GT(Count(image, {200, 400, 140, 40}, "#1F2937"), 40);
    EXPECT_GT(Count(image, {440, 290, 60, 60}, "#F5B400"), 200) << "coin icon";
}

}  // namespace demo
