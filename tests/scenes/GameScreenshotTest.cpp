#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlImage.h"
#include "support/GameSceneTest.h"

namespace {

struct ScreenSize {
    int width, height;
};

// The game drawn by the software renderer at the phone sizes the game must read well at.
class GameScreenshotTest : public GameSceneTest, public testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        auto [w, h] = GetParam();
        target = engine::CreateHeadlessFrontEnd(w, h);
        ASSERT_NE(target, nullptr);
        engine::CanvasSystem::SetRenderer(&target->GetRenderer());
        engine::Application::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        engine::Application::SetSafeArea({0, 0, static_cast<float>(w), static_cast<float>(h)});
    }
    engine::PixelImage Shot(const std::string& what) {
        auto [w, h] = GetParam();
        std::string file = engine::Format("{0}/equagrid-game-{1}-{2}x{3}.png", testing::TempDir(), what, w, h);
        std::string error;
        EXPECT_TRUE(automation.Screenshot(file, error)) << error;
        engine::PixelImage image;
        EXPECT_TRUE(engine::LoadImageFile(file, image));
        return image;
    }
    // The colour at a point of the 1080 x 1920 reference area.
    static engine::Color At(const engine::PixelImage& image, float x, float y) {
        float scale = static_cast<float>(image.width) / 1080;
        const std::uint8_t* p = image.At(static_cast<int>(x * scale), static_cast<int>(y * scale));
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    std::unique_ptr<engine::FrontEnd> target;
};

TEST_P(GameScreenshotTest, TheLargestBoardWithARightAndAWrongTile) {
    Boot();
    State().savedMapIndex = CurrentMapSettings{14};
    StartFromMenu("Medium");
    GameController& game = *Game();
    ASSERT_EQ(game.currentMatrixCount, 13);
    std::vector<engine::Vector2> spots = HiddenSpots();
    ASSERT_GE(spots.size(), 3u);
    Tap(SpotPath(spots[0]));
    Tap(TilePath(*RightTileFor(spots[0])));
    automation.Seconds(0.6);
    engine::PixelImage image = Shot("board");
    ASSERT_EQ(image.width, GetParam().width);
    // The light background at the top corner, the white tray tile area under the board.
    EXPECT_NEAR(At(image, 20, 20).r, engine::Color::Hex("#F4F6FB").r, 0.02f);

    Tap("Game/Canvas/SafeArea/TopBar/Pause");
    Shot("paused");
    Tap("Game/Overlay/Paused/Card/Resume");
    for (size_t i = 1; i < spots.size(); ++i) {
        Tap(SpotPath(spots[i]));
        Tap(TilePath(*RightTileFor(spots[i])));
    }
    automation.Seconds(0.6);
    ASSERT_TRUE(Solved());
    engine::PixelImage solved = Shot("solved");
    // The solved card is white over the dimmed board.
    EXPECT_GT(At(solved, 540, 960).g, 0.95f);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, GameScreenshotTest, testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
