/*
 * Draws shapes, text and sprites into an off-screen front end and checks single pixels of the
 * result. SetUp begins a frame on a 200 by 160 canvas in a known background colour; a test then
 * draws, and Frame presents the picture and reads it back. Solid areas are compared exactly, while
 * blended or scaled ones go through Near or a range. Tests that need another canvas size or other
 * fonts create their own front end. Log callbacks count the reports for missing fonts and sprites.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "SdlTestEnvironment.h"
#include "engine/Log.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlImage.h"

namespace engine {
namespace {

using Rgba = std::array<int, 4>;

// The same colour twice, as a drawing colour here and as the bytes read back below. The two must
// be changed together.
const Color kBackground = Color::Hex("#F4F6FB");
const Rgba kBackgroundRgba{0xF4, 0xF6, 0xFB, 255};

// Copies the four bytes out, so the result stays valid when the image is a temporary, as in
// PixelAt(Frame(), 70, 50).
Rgba PixelAt(const PixelImage& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// The tolerance applies to each channel separately and is inclusive: by default a difference of 2
// passes and 3 fails.
bool Near(const Rgba& a, const Rgba& b, int tolerance = 2) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

class SdlRendererTest : public testing::Test {
protected:
    void SetUp() override {
        UseHeadlessSdlDrivers();
        frontEnd = CreateHeadlessFrontEnd(200, 160);
        ASSERT_NE(frontEnd, nullptr);
        renderer = &frontEnd->GetRenderer();
        renderer->BeginFrame(kBackground);
    }

    // Ends the frame begun in SetUp, so a test calls it after its last drawing call.
    PixelImage Frame() {
        frontEnd->Present();
        return renderer->ReadPixels();
    }

    std::unique_ptr<FrontEnd> frontEnd;
    // Borrowed from frontEnd, which owns it, and so valid only as long as frontEnd lives.
    Renderer* renderer = nullptr;
};

TEST_F(SdlRendererTest, FilledRoundedRectCoversItsInsideButNotItsCorners) {
    // Covers columns 20 to 119 and rows 20 to 79. The top-left corner is an arc of radius 20
    // around (40, 40).
    renderer->FillRoundedRect({20, 20, 100, 60}, 20, Color::Hex("#3D7BFD"));
    PixelImage frame = Frame();
    ASSERT_EQ(frame.width, 200);
    const Rgba blue{0x3D, 0x7B, 0xFD, 255};
    EXPECT_EQ(PixelAt(frame, 70, 50), blue);
    EXPECT_EQ(PixelAt(frame, 70, 20), blue) << "top edge between the corners";
    EXPECT_EQ(PixelAt(frame, 20, 50), blue) << "left edge between the corners";
    // The pixel's centre is about 26 from (40, 40), well beyond the radius of 20.
    EXPECT_EQ(PixelAt(frame, 21, 21), kBackgroundRgba) << "outside the rounded corner";
    EXPECT_EQ(PixelAt(frame, 118, 78), kBackgroundRgba) << "outside the opposite corner";
    EXPECT_EQ(PixelAt(frame, 19, 50), kBackgroundRgba);
    EXPECT_EQ(PixelAt(frame, 120, 50), kBackgroundRgba) << "the right edge is exclusive";
    // The corner's edge is blended, not stepped.
    Rgba edge = PixelAt(frame, 25, 26);
    // The centre of pixel (25, 26) is about 19.8 from (40, 40), so the arc of radius 20 runs
    // through the pixel and covers it in part.
    EXPECT_FALSE(edge == blue || edge == kBackgroundRgba);
}

TEST_F(SdlRendererTest, TooLargeRadiusMakesAPill) {
    // The radius is cut to half the shorter side, here 20, which makes both ends half circles. The
    // left one is centred on (40, 40).
    renderer->FillRoundedRect({20, 20, 120, 40}, 500, Color(1, 0, 0));
    PixelImage frame = Frame();
    EXPECT_EQ(PixelAt(frame, 80, 40), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(frame, 40, 40), (Rgba{255, 0, 0, 255})) << "inside the left half circle";
    // About 25 from the centre of the left half circle, so outside its radius of 20.
    EXPECT_EQ(PixelAt(frame, 22, 22), kBackgroundRgba);
}

TEST_F(SdlRendererTest, OutlineLeavesTheInsideAlone) {
    // The outline is drawn inward from the rect's edge: it takes rows 20 to 23 at the top and
    // columns 116 to 119 at the right.
    renderer->StrokeRoundedRect({20, 20, 100, 60}, 16, 4, Color(0, 0, 0));
    PixelImage frame = Frame();
    EXPECT_EQ(PixelAt(frame, 70, 21), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(frame, 118, 50), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(frame, 70, 50), kBackgroundRgba);
    EXPECT_EQ(PixelAt(frame, 70, 26), kBackgroundRgba) << "just inside the 4 px outline";
}

TEST_F(SdlRendererTest, TranslucentFillBlendsWithTheBackground) {
    renderer->FillRoundedRect({20, 20, 100, 60}, 10, Color(0, 0, 0, 0.5f));
    Rgba mid = PixelAt(Frame(), 70, 50);
    // Half-transparent black halves the background, 244 to 122. The tolerance allows for 0.5
    // having no exact value among 256 alpha steps.
    EXPECT_NEAR(mid[0], 0xF4 / 2, 2);
    EXPECT_NEAR(mid[2], 0xFB / 2, 2);
}

TEST_F(SdlRendererTest, ShadowDarkensAroundTheRectAndFadesOut) {
    renderer->DrawShadow({50, 50, 100, 60}, 16, 12, Color(0, 0, 0, 0.5f));
    PixelImage frame = Frame();
    Rgba inside = PixelAt(frame, 100, 80), justOutside = PixelAt(frame, 100, 113), far = PixelAt(frame, 100, 135);
    // At full strength the half-transparent shadow leaves about 122 of 244, so the limit allows
    // slight rounding above that.
    EXPECT_LT(inside[0], 0xF4 / 2 + 3);
    EXPECT_LT(justOutside[0], 0xF4);
    EXPECT_GT(justOutside[0], inside[0]);
    // Row 135 is 25 pixels below the rect's bottom edge at 110, more than twice the blur of 12,
    // and the shadow must have ended there without a trace.
    EXPECT_EQ(far, kBackgroundRgba);
}

// Small shapes are drawn whole in their colour and large ones as nine-slices: the two must not be told
// apart at the corners, and a small shape drawn again in another colour shows that colour.
TEST_F(SdlRendererTest, SmallAndLargeShapesDrawTheSameCornersInTheirColour) {
    struct Case {
        const char* name;
        std::function<void(Renderer&, Rect, Color)> draw;
        int probeX, probeY;  // a pixel in the colour itself
    };
    const Case cases[] = {
        {"fill", [](Renderer& r, Rect rect, Color c) { r.FillRoundedRect(rect, 16, c); }, 60, 55},
        {"stroke", [](Renderer& r, Rect rect, Color c) { r.StrokeRoundedRect(rect, 16, 3.5f, c); }, 31, 55},
        {"shadow", [](Renderer& r, Rect rect, Color c) { r.DrawShadow(rect, 16, 8, c); }, 60, 55},
    };
    // The large shape reaches to (330, 230), which does not fit on the fixture's canvas.
    std::unique_ptr<FrontEnd> big = CreateHeadlessFrontEnd(400, 300);
    ASSERT_NE(big, nullptr);
    Renderer& r = big->GetRenderer();
    const Rgba blue{0x3D, 0x7B, 0xFD, 255}, red{255, 0, 0, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Begins a new frame for every shape, so no picture holds remains of the one before.
        auto draw = [&](Rect rect, Color colour) {
            r.BeginFrame(kBackground);
            c.draw(r, rect, colour);
            big->Present();
            return r.ReadPixels();
        };
        PixelImage small = draw({30, 30, 60, 50}, Color::Hex("#3D7BFD"));
        PixelImage large = draw({30, 30, 300, 200}, Color::Hex("#3D7BFD"));
        // The same shape and size as the first one, only in red. If a stored picture were reused
        // without regard to colour, it would come out blue here.
        PixelImage recoloured = draw({30, 30, 60, 50}, Color(1, 0, 0));
        // The top-left corners at the same place, the bottom-right ones at the same distance from their ends.
        for (int dy = -20; dy < 10; ++dy)
            for (int dx = -20; dx < 10; ++dx) {
                // The offsets run from -20 to 9 around (40, 40), so columns and rows 20 to 49 are
                // compared: the whole corner of radius 16 and 10 pixels outside it, where the
                // shadow fades.
                ASSERT_TRUE(Near(PixelAt(small, 40 + dx, 40 + dy), PixelAt(large, 40 + dx, 40 + dy))) << dx << "," << dy;
                // The small shape ends at (90, 80) and the large one at (330, 230), so equal
                // offsets from these points meet the same part of the corner.
                ASSERT_TRUE(Near(PixelAt(small, 90 + dx, 80 + dy), PixelAt(large, 330 + dx, 230 + dy))) << dx << "," << dy;
            }
        // For fill and shadow the probe is the middle of the small shape. For the stroke it is
        // column 31, inside the 3.5 pixel left edge that starts at 30.
        EXPECT_TRUE(Near(PixelAt(small, c.probeX, c.probeY), blue));
        EXPECT_TRUE(Near(PixelAt(large, c.probeX, c.probeY), blue));
        EXPECT_TRUE(Near(PixelAt(recoloured, c.probeX, c.probeY), red));
    }
}

TEST_F(SdlRendererTest, NestedClipsIntersect) {
    renderer->PushClip({20, 20, 100, 100});
    // The outer clip spans 20 to 119 both ways. Together with this one, columns 60 to 119 and rows
    // 20 to 59 remain.
    renderer->PushClip({60, 0, 100, 60});
    renderer->FillRoundedRect({0, 0, 200, 160}, 0, Color(1, 0, 0));
    renderer->PopClip();
    // Asks for rows 100 to 159 over the full width, but the outer clip is in force again and
    // leaves columns 20 to 119 and rows 100 to 119.
    renderer->FillRoundedRect({0, 100, 200, 60}, 0, Color(0, 0, 1));
    renderer->PopClip();
    // Lies outside both clips, so it shows only if the last pop removed clipping altogether.
    renderer->FillRoundedRect({190, 150, 10, 10}, 0, Color(0, 1, 0));
    PixelImage frame = Frame();
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    EXPECT_EQ(PixelAt(frame, 80, 40), red);
    EXPECT_EQ(PixelAt(frame, 40, 40), kBackgroundRgba) << "inside the outer clip only";
    EXPECT_EQ(PixelAt(frame, 80, 70), kBackgroundRgba) << "inside the outer clip only";
    EXPECT_EQ(PixelAt(frame, 130, 40), kBackgroundRgba) << "inside the inner clip only";
    EXPECT_EQ(PixelAt(frame, 30, 110), blue) << "after the inner pop the outer clip holds";
    EXPECT_EQ(PixelAt(frame, 130, 110), kBackgroundRgba);
    EXPECT_EQ(PixelAt(frame, 195, 155), green) << "after the last pop nothing clips";
}

TEST_F(SdlRendererTest, DisjointClipsDrawNothing) {
    renderer->PushClip({0, 0, 50, 50});
    // The two clips share no pixel. An empty overlap has to block all drawing and must not be
    // mistaken for having no clip.
    renderer->PushClip({100, 100, 50, 50});
    renderer->FillRoundedRect({0, 0, 200, 160}, 0, Color(1, 0, 0));
    renderer->DrawSprite("heart", {0, 0, 200, 160}, Color(1, 0, 0));
    renderer->PopClip();
    renderer->PopClip();
    PixelImage frame = Frame();
    // One point in the first clip, one in the second and one between them.
    for (auto [x, y] : {std::pair{25, 25}, {125, 125}, {75, 75}}) EXPECT_EQ(PixelAt(frame, x, y), kBackgroundRgba);
}

// The box includes x0 and y0 but not x1 and y1. Pixels within Near's default tolerance of the
// background are not counted.
int CountNonBackground(const PixelImage& frame, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(PixelAt(frame, x, y), kBackgroundRgba)) ++count;
    return count;
}

TEST_F(SdlRendererTest, TextRunDrawsInsideItsBox) {
    TextMeasurer& text = renderer->Text();
    // Mixes Cyrillic letters, a division sign and a digit, so the font needs glyphs beyond ASCII.
    const char* run = "Привет ÷ 7";
    float width = text.Width(run, 24, FontWeight::Bold);
    FontMetrics metrics = text.Metrics(24, FontWeight::Bold);
    ASSERT_GT(width, 60);
    ASSERT_LT(width, 200);
    // The position is the top left of the line box and not the baseline, which is why no ink may
    // appear above row 40.
    renderer->DrawText(run, {30, 40}, 24, FontWeight::Bold, Color(0, 0, 0));
    PixelImage frame = Frame();
    int inside = CountNonBackground(frame, 30, 40, 30 + static_cast<int>(width) + 1, 40 + static_cast<int>(metrics.height) + 1);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(CountNonBackground(frame, 0, 0, 200, 40), 0) << "nothing above the line box";
    EXPECT_EQ(CountNonBackground(frame, 0, 0, 30, 160), 0) << "nothing left of it";
}

TEST_F(SdlRendererTest, MeasuresLikeTheFont) {
    TextMeasurer& text = renderer->Text();
    EXPECT_EQ(text.Width("", 40, FontWeight::Regular), 0);
    float regular = text.Width("Equagrid", 40, FontWeight::Regular);
    EXPECT_GT(text.Width("Equagrid", 40, FontWeight::Bold), regular);
    // Twice the size gives about twice the width. A tenth is allowed because glyph widths may be
    // rounded or hinted differently at each size.
    EXPECT_NEAR(text.Width("Equagrid", 80, FontWeight::Regular), 2 * regular, regular * 0.1f);
    EXPECT_EQ(text.Width("Equagrid", 40, FontWeight::Regular), regular) << "a remembered width is the same";
    EXPECT_GT(text.Width("ab", 40, FontWeight::Regular), text.Width("a", 40, FontWeight::Regular));
    FontMetrics metrics = text.Metrics(40, FontWeight::Regular);
    EXPECT_NEAR(metrics.ascent, 37, 2);
    EXPECT_GT(metrics.lineHeight, 40);
    EXPECT_GE(metrics.height, metrics.ascent + metrics.descent - 1);
}

TEST_F(SdlRendererTest, MissingFontMeasuresApproximatelyAndDrawsNothing) {
    int errors = 0;
    // Callbacks still receive messages while the log is muted, so the error can be counted without
    // cluttering the test output. It is registered before the front end exists, so an error during
    // creation counts too.
    int id = Log::AddCallback([&](const std::string&, const std::string&, LogType type) { errors += type == LogType::Error; });
    Log::SetMuted(true);
    auto noFonts = CreateHeadlessFrontEnd(100, 50, FontFiles{"/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf"});
    Renderer& r = noFonts->GetRenderer();
    r.BeginFrame(kBackground);
    // Layout still needs a usable width without a font, so an estimate above zero is expected.
    EXPECT_GT(r.Text().Width("abc", 20, FontWeight::Regular), 0);
    r.DrawText("abc", {0, 0}, 20, FontWeight::Regular, Color(0, 0, 0));
    noFonts->Present();
    EXPECT_EQ(CountNonBackground(r.ReadPixels(), 0, 0, 100, 50), 0);
    Log::SetMuted(false);
    // The callback holds a reference to the local counter and must be gone before the test
    // returns.
    Log::RemoveCallback(id);
    // Measuring and drawing both ask for the missing regular font, but only one error may result.
    EXPECT_EQ(errors, 1) << "the missing font is reported once";
}

TEST_F(SdlRendererTest, IconIsDrawnInItsTint) {
    // The pause icon: two bars with a gap between them.
    renderer->DrawSprite("pause", {0, 0, 64, 64}, Color(1, 0, 0));
    // The default colour leaves a sprite's own colours unchanged, as a flag needs.
    renderer->DrawSprite("flag_DE", {100, 0, 96, 64}, Color());
    PixelImage frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, 22, 32), {255, 0, 0, 255}, 4));
    EXPECT_TRUE(Near(PixelAt(frame, 42, 32), {255, 0, 0, 255}, 4));
    EXPECT_EQ(PixelAt(frame, 32, 32), kBackgroundRgba);
    // In line with the left bar but above its upper end, so the icon's margin must be transparent.
    EXPECT_EQ(PixelAt(frame, 22, 4), kBackgroundRgba);
    // The flag is 64 high, so each stripe takes about 21 rows, and rows 10, 32 and 54 fall in the
    // black, red and gold ones.
    EXPECT_TRUE(Near(PixelAt(frame, 148, 10), {0, 0, 0, 255}, 4));
    EXPECT_TRUE(Near(PixelAt(frame, 148, 32), {0xDD, 0, 0, 255}, 4));
    EXPECT_TRUE(Near(PixelAt(frame, 148, 54), {0xFF, 0xCE, 0, 255}, 4));
}

TEST_F(SdlRendererTest, RotatedSpriteTurnsAboutItsCentre) {
    // Turned half a turn, the right arrow points left: its head is then on the left.
    renderer->DrawSprite("arrow_right", {0, 0, 64, 64}, Color(0, 0, 0), 180);
    renderer->DrawSprite("arrow_right", {100, 0, 64, 64}, Color(0, 0, 0));
    PixelImage frame = Frame();
    EXPECT_LT(PixelAt(frame, 142, 24)[0], 128) << "head of the plain arrow";
    EXPECT_EQ(PixelAt(frame, 122, 40), kBackgroundRgba);
    // A half turn about the centre (32, 32) takes the point (42, 24) to (22, 40). The plain arrow,
    // drawn 100 further right, is probed at the same two points with the opposite results.
    EXPECT_LT(PixelAt(frame, 22, 40)[0], 128) << "head of the turned arrow";
    EXPECT_EQ(PixelAt(frame, 42, 24), kBackgroundRgba);
}

TEST_F(SdlRendererTest, ReplacedSpriteIsRedrawnFromItsNewImage) {
    PixelImage red(4, 4), green(4, 4);
    for (int i = 0; i < 16; ++i) {
        // Only the colour and alpha bytes are written; the test relies on a new image starting
        // with zeros.
        red.rgba[i * 4] = 255, red.rgba[i * 4 + 3] = 255;
        green.rgba[i * 4 + 1] = 255, green.rgba[i * 4 + 3] = 255;
    }
    renderer->Sprites().Add("swatch", red);
    renderer->DrawSprite("swatch", {0, 0, 20, 20}, Color());
    // The name has been drawn by now, so whatever was prepared from the red image must be
    // replaced. The red square already drawn in this frame has to stay red.
    renderer->Sprites().Add("swatch", green);
    renderer->DrawSprite("swatch", {40, 0, 20, 20}, Color());
    PixelImage frame = Frame();
    EXPECT_EQ(PixelAt(frame, 10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(frame, 50, 10), (Rgba{0, 255, 0, 255}));
}

TEST_F(SdlRendererTest, UnknownSpriteDrawsNothingAndIsReportedOnce) {
    int warnings = 0;
    int id = Log::AddCallback([&](const std::string&, const std::string&, LogType type) { warnings += type == LogType::Warning; });
    Log::SetMuted(true);
    renderer->DrawSprite("no_such_icon", {0, 0, 64, 64}, Color(0, 0, 0));
    // The second draw repeats the failed lookup, which must not warn again.
    renderer->DrawSprite("no_such_icon", {0, 0, 64, 64}, Color(0, 0, 0));
    Log::SetMuted(false);
    Log::RemoveCallback(id);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(CountNonBackground(Frame(), 0, 0, 64, 64), 0);
}

TEST_F(SdlRendererTest, ScreenshotRoundTripsThroughPng) {
    renderer->FillRoundedRect({10, 10, 80, 50}, 12, Color::Hex("#30A46C"));
    renderer->DrawText("9", {100, 20}, 30, FontWeight::Regular, Color(0, 0, 0));
    PixelImage frame = Frame();
    std::string path = (std::filesystem::temp_directory_path() / "equagrid-renderer-test.png").string();
    ASSERT_TRUE(renderer->SavePng(path));
    PixelImage loaded;
    ASSERT_TRUE(LoadImageFile(path, loaded));
    // Deleted before the comparisons, so a mismatch leaves no file behind.
    std::remove(path.c_str());
    EXPECT_EQ(loaded.width, frame.width);
    EXPECT_EQ(loaded.height, frame.height);
    // PNG is lossless, so every byte must match, including alpha and the order of the channels.
    EXPECT_EQ(loaded.rgba, frame.rgba);
}

TEST_F(SdlRendererTest, SavingToAnUnwritablePathFails) {
    Log::SetMuted(true);
    // The missing folder is not created, and the failure is returned as false.
    EXPECT_FALSE(renderer->SavePng("/nonexistent-folder/shot.png"));
    Log::SetMuted(false);
}

}  // namespace
}  // namespace engine
