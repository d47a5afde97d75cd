/*
 * Tests drawing without a window: sprites made on demand by registered sources, vector shapes
 * painted into a small image, and text measured by the null renderer. The sources are shared by
 * every registry while each registry keeps its own sprites, so the tests log the ids asked for to
 * tell a fresh drawing from a kept one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/SpriteRegistry.h"
#include "engine/VectorShapes.h"

namespace engine {
namespace {

// Two sources of the test's own ids, added once for the whole run: the first knows "square" (4 x 2),
// the second "square" too (9 x 9) and "round" (3 x 3). Each counts what it is asked.
std::vector<std::string> asked;

void AddTestSources() {
    // A static initialiser runs once per process, so calling this before each test does not
    // register the sources again.
    static const bool added = [] {
        SpriteRegistry::AddSource([](std::string_view id) {
            asked.emplace_back(id);
            // An empty image means that this source does not know the id, and the next one is
            // asked.
            return id == "square" ? PixelImage(4, 2) : PixelImage();
        });
        SpriteRegistry::AddSource([](std::string_view id) {
            if (id == "square") return PixelImage(9, 9);
            return id == "round" ? PixelImage(3, 3) : PixelImage();
        });
        return true;
    }();
    (void)added;
}

class SpriteRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        AddTestSources();
        // The log outlives a single test and has to start empty for the exact comparisons.
        asked.clear();
    }
};

TEST_F(SpriteRegistryTest, DrawsAPictureOnceOnFirstUseAndFindsAddedSprites) {
    SpriteRegistry sprites;
    const Sprite* square = sprites.Find("square");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->image.width, 4);
    EXPECT_EQ(sprites.Find("square"), square) << "a picture is drawn once";
    EXPECT_EQ(sprites.Find("nothing"), nullptr);
    // The second look-up of "square" left no trace here, so it was answered from the kept sprite.
    EXPECT_EQ(asked, (std::vector<std::string>{"square", "nothing"}));

    sprites.Add("square", PixelImage(2, 2));
    const Sprite* replaced = sprites.Find("square");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->image.width, 2);
    EXPECT_NE(replaced->revision, 0u);
    // Copied out, because the next Add() may change the sprite behind the pointer.
    std::uint64_t before = replaced->revision;
    sprites.Add("square", PixelImage(3, 3));
    // Each replacement needs a new revision, or a holder of the old one could not tell that the
    // picture changed.
    EXPECT_NE(sprites.Find("square")->revision, before);
    EXPECT_EQ(asked.size(), 2u) << "an added sprite is never drawn";
}

TEST_F(SpriteRegistryTest, TheFirstSourceThatKnowsAnIdDrawsIt) {
    SpriteRegistry sprites;
    // Both sources know "square"; a width of 4 and not 9 shows that the one added first wins.
    EXPECT_EQ(sprites.Find("square")->image.width, 4);
    ASSERT_NE(sprites.Find("round"), nullptr);
    EXPECT_EQ(sprites.Find("round")->image.width, 3);
    SpriteRegistry other;
    EXPECT_NE(other.Find("round"), nullptr) << "every registry asks the sources";
}

// Coverage of one pixel of a shape painted white over a clear 64 x 64 image, one unit a pixel.
int AlphaAt(const shapes::Shape& shape, int x, int y) {
    PixelImage image(64, 64);
    shapes::Paint(image, shape, Color(1, 1, 1, 1), 1);
    // The fourth channel is alpha, from 0 for untouched to 255 for fully covered.
    return image.At(x, y)[3];
}

TEST(VectorShapesTest, PaintFillsInsideLeavesOutsideClearAndSoftensTheEdge) {
    using namespace shapes;
    struct Case {
        const char* name;
        Shape shape;
        int x, y, alpha;
    };
    // Pixels are sampled at their centres, half a unit past their index. The mirrored box moves
    // from x = 10 to 64 - 10 = 54, which covers pixel 53 and leaves pixel 10 clear.
    const Case cases[] = {
        {"circle centre", Circle({32, 32}, 10), 32, 32, 255},
        {"circle outside", Circle({32, 32}, 10), 50, 32, 0},
        // The pixel centre (42.5, 32.5) lies 0.5 outside the edge: half covered.
        {"circle edge", Circle({32.5f, 32.5f}, 10), 42, 32, 128},
        {"box corner cut by its radius", Box({32, 32}, {10, 10}, 6), 22, 22, 0},
        {"ring hole", Ring(Circle({32, 32}, 20), 2), 32, 32, 0},
        {"ring band", Ring(Circle({32, 32}, 20), 2), 52, 32, 255},
        {"subtracted", Subtract(Box({32, 32}, {20, 20}), Circle({32, 32}, 5)), 32, 32, 0},
        {"mirrored to the right", MirrorX(Box({10, 32}, {4, 4}), 64), 53, 32, 255},
        {"mirrored leaves the left", MirrorX(Box({10, 32}, {4, 4}), 64), 10, 32, 0},
        {"star point", Star({32, 32}, 20, 8), 32, 20, 255},
        {"between star points", Star({32, 32}, 20, 8), 44, 16, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AlphaAt(c.shape, c.x, c.y), c.alpha) << c.name;
}

TEST(NullRendererTest, MeasuresCharactersNotBytes) {
    NullRenderer renderer;
    TextMeasurer& text = renderer.Text();
    float latin = text.Width("abcdef", 40, FontWeight::Regular);
    EXPECT_GT(latin, 0);
    // Six Cyrillic letters take twelve bytes in UTF-8, so a width counted in bytes would come out
    // twice as large.
    EXPECT_FLOAT_EQ(text.Width("Привет", 40, FontWeight::Regular), latin);
    EXPECT_GT(text.Width("abcdef", 40, FontWeight::Bold), latin);
    // Width must grow in proportion to the font size. Ratios are compared throughout, so the
    // measurer's actual numbers stay free to change.
    EXPECT_FLOAT_EQ(text.Width("abcdef", 80, FontWeight::Regular), 2 * latin);
    FontMetrics metrics = text.Metrics(40, FontWeight::Regular);
    EXPECT_GT(metrics.lineHeight, 40);
    EXPECT_FLOAT_EQ(metrics.height, metrics.ascent + metrics.descent);
}

}  // namespace
}  // namespace engine
