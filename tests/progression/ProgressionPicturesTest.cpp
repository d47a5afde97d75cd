/*
 * Draws the medals and trophies and checks that each has a solid shape, clear corners and a look
 * of its own. Differing measures how far two pictures are apart, and SaveSheet writes them all to
 * one image for a person to look at. The other tests tie the drawn names to the shipped data and
 * to the sprite registry, so a name in the data without a drawing is found here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/Assets.h"
#include "engine/SpriteRegistry.h"
#include "engine/sdl/SdlImage.h"
#include "progression/AchievementsData.h"
#include "progression/ProgressionPictures.h"
#include "progression/YearsTrophiesData.h"

namespace {

using engine::PixelImage;

// Pixels whose colour or cover differ clearly between two pictures of one size.
int Differing(const PixelImage& a, const PixelImage& b) {
    // Both pictures must have the same size, as the loop runs over the length of the first for
    // both.
    int count = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int delta = 0;
        // The largest difference among the four channels decides for the pixel, so a change of
        // opacity alone also counts. The bytes are promoted to int, so the subtraction can go
        // below zero before abs.
        for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        count += delta > 48;
    }
    return count;
}

// The pictures side by side over a backdrop, to be looked at.
void SaveSheet(const std::vector<std::string>& names, const char* backdrop, const std::string& file) {
    const int columns = 6, size = ProgressionPictures::kPixels, gap = 16;
    // Rounds up so that a partly filled last row gets its space: 13 names give (13 + 5) / 6 = 3
    // rows.
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    PixelImage sheet(columns * (size + gap) + gap, rows * (size + gap) + gap);
    const engine::Color back = engine::Color::Hex(backdrop);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            std::uint8_t* px = sheet.At(x, y);
            px[0] = static_cast<std::uint8_t>(back.r * 255), px[1] = static_cast<std::uint8_t>(back.g * 255);
            px[2] = static_cast<std::uint8_t>(back.b * 255), px[3] = 255;
        }
    for (size_t n = 0; n < names.size(); ++n) {
        const PixelImage picture = ProgressionPictures::Draw(names[n]);
        // Picture 7 goes to column 7 % 6 = 1 and row 7 / 6 = 1, each one step of size + gap past
        // the outer gap.
        const int left = gap + static_cast<int>(n % columns) * (size + gap), top = gap + static_cast<int>(n / columns) * (size + gap);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const std::uint8_t* src = picture.At(x, y);
                std::uint8_t* dst = sheet.At(left + x, top + y);
                // Blends by the source's alpha in whole numbers: 200 at alpha 128 over 100 gives
                // (25600 + 12700) / 255 = 150. The sheet's own alpha stays at 255 from the fill.
                for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>((src[c] * src[3] + dst[c] * (255 - src[3])) / 255);
            }
    }
    ASSERT_TRUE(engine::SavePng(sheet, file)) << file;
}

}  // namespace

TEST(ProgressionPictures, EveryMedalAndTrophyIsAPictureOfItsOwnClearAroundItsShape) {
    const std::vector<std::string>& names = ProgressionPictures::Names();
    // A repeated name would make the pairwise comparison below fail on two identical pictures, so
    // it is ruled out first.
    ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    std::vector<PixelImage> pictures;
    for (const std::string& name : names) {
        PixelImage picture = ProgressionPictures::Draw(name);
        ASSERT_EQ(picture.width, ProgressionPictures::kPixels) << name;
        ASSERT_EQ(picture.height, ProgressionPictures::kPixels) << name;
        int opaque = 0;
        // Starts at byte 3 and moves by 4 to read only the alpha values; partly covered edge
        // pixels are not counted.
        for (size_t i = 3; i < picture.rgba.size(); i += 4) opaque += picture.rgba[i] == 255;
        EXPECT_GT(opaque, 3000) << name;
        // The corner positions assume pictures of 128 by 128 and must change along with kPixels.
        for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}}) EXPECT_EQ(picture.At(x, y)[3], 0) << name;
        pictures.push_back(std::move(picture));
    }
    // Compares each pair once. More than 300 pixels must differ clearly, so small variations of
    // one drawing do not pass as two.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(Differing(pictures[i], pictures[j]), 300) << names[i] << " looks like " << names[j];
    // A name outside the set, such as a thirteenth month, gives an empty picture rather than an
    // error.
    EXPECT_TRUE(ProgressionPictures::Draw("medal_won_copper").Empty());
    EXPECT_TRUE(ProgressionPictures::Draw("trophy_2024_13").Empty());

    // A light and a dark backdrop, since an edge that is clear on one can vanish on the other.
    // Only the saving itself is checked.
    SaveSheet(names, "#F4F6FB", testing::TempDir() + "/equagrid-progression-pictures-light.png");
    SaveSheet(names, "#121826", testing::TempDir() + "/equagrid-progression-pictures-dark.png");
}

// Checks one direction only: a picture that is drawn but not used by the data is allowed.
TEST(ProgressionPictures, TheShippedDataNamesOnlyPicturesThatAreDrawn) {
    const std::vector<std::string>& names = ProgressionPictures::Names();
    const std::set<std::string> drawn(names.begin(), names.end());
    for (const AchievementEntry& entry : AchievementsData::Load(Assets::Folder()).achievements)
        EXPECT_TRUE(drawn.contains(entry.icon)) << entry.ID << ": " << entry.icon;
    for (const YearsTrophiesData::YearTrophies& year : YearsTrophiesData::Load(Assets::Folder()).yearTrophiesList)
        for (const std::string& picture : year.trophies) EXPECT_TRUE(drawn.contains(picture)) << year.year << ": " << picture;
}

TEST(ProgressionPictures, TheSpritesDrawThem) {
    engine::SpriteRegistry sprites;
    // Fatal because the next line dereferences the result. The new registry finds the sprite
    // without the test adding it, and its pixels must equal the drawing byte for byte.
    ASSERT_NE(sprites.Find("trophy_2024_06"), nullptr);
    EXPECT_EQ(sprites.Find("trophy_2024_06")->image.rgba, ProgressionPictures::Draw("trophy_2024_06").rgba);
    EXPECT_NE(sprites.Find("medal_streak_platinum"), nullptr);
}
