/*
 * Walks the board-shape editor once per theme: it pages to a shape, fills it, checks the corner
 * colour, then starts a new lattice and presses four of its cells. Both passes share one boot, and
 * the theme's name in the shot names keeps their pictures apart.
 */
#include <gtest/gtest.h>

#include "devtools/PuzzleCreator.h"
#include "support/ScreenshotTest.h"

namespace {

// The board-shape editor in both themes: a shipped shape test-filled, and a fresh lattice with a
// few cells taken out.
class EditorScreenshotTest : public ScreenshotTest {
protected:
    EditorScreenshotTest() : ScreenshotTest("editor") {}

    void Open() {
        engine::SceneManager::LoadScene(scenes::PuzzleCreatorScene);
        automation.Frames(3);
        ASSERT_NE(engine::SceneManager::GetSceneByName(scenes::PuzzleCreatorScene), nullptr);
    }
    void Press(const std::string& control) { Tap("PuzzleCreator/Canvas/SafeArea/" + control); }
};

TEST_P(EditorScreenshotTest, AFilledShapeAndAnEditedLatticeInBothThemes) {
    Boot();
    automation.Seconds(2.1);  // the sign-in's note at the top is gone
    for (auto [theme, name, background] : {std::tuple{ColorThemeName::Light, "light", "#F4F6FB"},
                                           std::tuple{ColorThemeName::Dark, "dark", "#121826"}}) {
        // Switched before the scene is loaded, so that each pass builds its editor in the theme
        // under test.
        State().ChangeColorTheme(theme);
        Open();
        Press("Pager/Next");
        Press("Pager/Next");
        Press("TestFill");
        engine::PixelImage filled = Shot(std::string(name) + "-filled");
        // Red and blue are enough to tell the themes apart: the light corner's red is 244/255,
        // about 0.96, the dark one's 18/255, about 0.07, far beyond the 0.03 allowed.
        engine::Color corner = At(filled, 20, 20);
        engine::Color want = engine::Color::Hex(background);
        EXPECT_NEAR(corner.r, want.r, 0.03f) << name;
        EXPECT_NEAR(corner.b, want.b, 0.03f) << name;

        Press("Create");
        for (const char* cell : {"Cell_0_0", "Cell_0_1", "Cell_2_2", "Cell_4_5"}) Press(std::string("Grid/") + cell);
        Shot(std::string(name) + "-edited");
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, EditorScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
