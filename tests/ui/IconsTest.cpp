/*
 * Draws the game's icons and checks single pixels, and counts of pixels, against what each kind of
 * icon promises. Names decide the kind: flags, medals and the finger carry their own colours, and
 * the rest must be white so that a tint can colour them. The last tests cover an unknown name and
 * the sprite registry, which must hand out the same pictures that Icons::Draw makes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Math.h"
#include "engine/SpriteRegistry.h"
#include "ui/Icons.h"

namespace {

using engine::Color;
using engine::PixelImage;

bool IsFlag(const std::string& name) { return name.rfind("flag_", 0) == 0; }
bool IsMedal(const std::string& name) { return name.rfind("medal_", 0) == 0; }
// The icons left out of the white check, since a tint is not what colours them.
bool InOwnColours(const std::string& name) { return IsFlag(name) || IsMedal(name) || name == "finger"; }

TEST(IconsTest, EveryIconTheGameNamesExists) {
    const auto& names = Icons::Names();
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    for (const char* needed : {"coin", "hint", "heart", "heart_outline", "star", "gear", "trophy", "medal", "lock", "check",
                               "cross", "arrow_left", "arrow_right", "arrow_back", "pause", "play", "restart", "calendar",
                               "infinity", "stopwatch", "shop", "sound_on", "sound_off", "flag_GB", "flag_DE", "flag_FR",
                               "flag_PT", "flag_BR", "flag_RU", "flag_ES", "flag_UA", "flag_default", "medal_gold",
                               "medal_silver", "medal_bronze", "finger"})
        EXPECT_TRUE(unique.count(needed)) << needed;
}

TEST(IconsTest, OneColourIconsAreWhiteShapesWithSoftEdges) {
    for (const std::string& name : Icons::Names()) {
        if (InOwnColours(name)) continue;
        PixelImage image = Icons::Draw(name);
        ASSERT_EQ(image.width, Icons::kIconPixels) << name;
        ASSERT_EQ(image.height, Icons::kIconPixels) << name;
        int opaque = 0, clear = 0, partial = 0;
        bool white = true;
        // Four bytes a pixel, with the alpha last.
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            std::uint8_t a = image.rgba[i + 3];
            if (a == 255) ++opaque;
            else if (a == 0) ++clear;
            else ++partial;
            // The colour of a fully clear pixel does not matter, but a half-clear edge pixel must
            // be white too, or the tinted shape would get a rim of another colour.
            if (a > 0 && (image.rgba[i] != 255 || image.rgba[i + 1] != 255 || image.rgba[i + 2] != 255)) white = false;
        }
        EXPECT_TRUE(white) << name << " must take its colour from the tint";
        // Loose floors that catch a blank picture, a filled square and a shape with hard edges.
        // Fewer partial than opaque pixels means that the softness stays at the edges.
        EXPECT_GT(opaque, 500) << name;
        EXPECT_GT(clear, 2000) << name;
        EXPECT_GT(partial, 50) << name << " has anti-aliased edges";
        EXPECT_LT(partial, opaque) << name;
    }
}

TEST(IconsTest, FlagsAreOpaqueInTheirColours) {
    for (const std::string& name : Icons::Names()) {
        if (!IsFlag(name)) continue;
        PixelImage image = Icons::Draw(name);
        ASSERT_EQ(image.width, Icons::kFlagWidth) << name;
        ASSERT_EQ(image.height, Icons::kFlagHeight) << name;
        // One point near each of two opposite corners and one between them: a flag has no clear
        // margin.
        for (auto [x, y] : {std::pair{10, 10}, {96, 64}, {180, 118}}) EXPECT_EQ(image.At(x, y)[3], 255) << name;
    }
    // One or two channels from each band are enough to tell the bands apart and to catch a wrong
    // order: two bands from top to bottom here, three from left to right in the French flag.
    PixelImage ua = Icons::Draw("flag_UA");
    EXPECT_EQ(ua.At(96, 20)[0], 0x00);
    EXPECT_EQ(ua.At(96, 20)[2], 0xB7);
    EXPECT_EQ(ua.At(96, 108)[0], 0xFF);
    EXPECT_EQ(ua.At(96, 108)[1], 0xD7);
    PixelImage fr = Icons::Draw("flag_FR");
    EXPECT_EQ(fr.At(20, 64)[2], 0xA4);
    EXPECT_EQ(fr.At(96, 64)[1], 0xFF);
    EXPECT_EQ(fr.At(180, 64)[0], 0xEF);
}

TEST(IconsTest, MedalsShowTheirMetalOnTheDiscAndAreClearAround) {
    const std::pair<const char*, const char*> metals[] = {{"medal_gold", "#F5B400"}, {"medal_silver", "#D3DAE3"}, {"medal_bronze", "#DB8B4F"}};
    for (auto [name, hex] : metals) {
        PixelImage image = Icons::Draw(name);
        ASSERT_EQ(image.width, Icons::kIconPixels) << name;
        Color metal = Color::Hex(hex);
        // On the disc, left of the star.
        const std::uint8_t* disc = image.At(42, 86);
        // Adding 0.5 before the cut to int rounds to the nearest byte, so the channels of #F5B400
        // come back as 245, 180 and 0 despite the float division.
        EXPECT_EQ(disc[0], static_cast<int>(metal.r * 255 + 0.5f)) << name;
        EXPECT_EQ(disc[1], static_cast<int>(metal.g * 255 + 0.5f)) << name;
        EXPECT_EQ(disc[2], static_cast<int>(metal.b * 255 + 0.5f)) << name;
        EXPECT_EQ(disc[3], 255) << name;
        EXPECT_EQ(image.At(4, 120)[3], 0) << name << " leaves its corners clear";
    }
}

TEST(IconsTest, ThePointingHandIsWhiteInsideADarkRimOnAClearGround) {
    PixelImage hand = Icons::Draw("finger");
    ASSERT_EQ(hand.width, Icons::kIconPixels);
    const std::uint8_t* fingertip = hand.At(58, 30);
    EXPECT_EQ(fingertip[0], 255);
    EXPECT_EQ(fingertip[3], 255);
    // Straight above the fingertip point, where the dark outline runs.
    const std::uint8_t* rim = hand.At(58, 6);
    EXPECT_EQ(rim[0], 0x1F);
    EXPECT_EQ(rim[3], 255);
    EXPECT_EQ(hand.At(110, 10)[3], 0);
}

// The flag_ prefix does not help an unknown name: the result is empty, not the picture of
// flag_default.
TEST(IconsTest, UnknownNameGivesAnEmptyImage) { EXPECT_TRUE(Icons::Draw("flag_XX").Empty()); }

TEST(IconsTest, TheSpritesDrawTheGamesPictures) {
    // A registry with nothing added to it must already find the game's icons.
    engine::SpriteRegistry sprites;
    const engine::Sprite* flag = sprites.Find("flag_DE");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->image.rgba, Icons::Draw("flag_DE").rgba);
}

}  // namespace
