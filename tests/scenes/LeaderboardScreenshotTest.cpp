#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlImage.h"
#include "services/AdsController.h"
#include "support/GameSceneTest.h"

namespace {

struct ScreenSize {
    int width, height;
};

// The leaderboard, the region screen and both ad overlays drawn by the software renderer at the
// phone sizes the game must read well at.
class LeaderboardScreenshotTest : public GameSceneTest, public testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        auto [w, h] = GetParam();
        target = engine::CreateHeadlessFrontEnd(w, h);
        ASSERT_NE(target, nullptr);
        engine::CanvasSystem::SetRenderer(&target->GetRenderer());
        engine::Application::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        engine::Application::SetSafeArea({0, 0, static_cast<float>(w), static_cast<float>(h)});
        UseSettings(R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "2025-03-14T12:00:00"}})");
    }
    engine::PixelImage Shot(const std::string& what) {
        auto [w, h] = GetParam();
        std::string file = engine::Format("{0}/equagrid-leaderboard-{1}-{2}x{3}.png", testing::TempDir(), what, w, h);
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

TEST_P(LeaderboardScreenshotTest, BothTabsTheRegionScreenAndBothAds) {
    Boot();
    automation.Seconds(2.1);  // the sign-in's note at the top is gone
    Data().endlessMaxScore = 1500;
    Tap("MainMenu/Canvas/Leaderboard");
    automation.Frames(2);
    engine::PixelImage world = Shot("world");
    // The first row's gold medal left of the list.
    engine::Color medal = At(world, 130, 530 + 60);
    EXPECT_GT(medal.r, 0.8f);
    EXPECT_LT(medal.b, 0.3f);

    Tap("Leaderboard/Canvas/Tabs/Country");
    Shot("country-no-region");
    Tap("Leaderboard/Canvas/Region");
    automation.Frames(2);
    Tap("Region/Canvas/List/Content/Row#3");
    Shot("region");
    Tap("Region/Canvas/TitleBar/Close");
    Tap("Leaderboard/Canvas/Tabs/Country");
    Shot("country");

    bool closed = false;
    AdsController::Instance().ShowInterstitial({}, [&closed] { closed = true; });
    automation.Frames(2);
    engine::PixelImage interstitial = Shot("interstitial");
    EXPECT_LT(At(interstitial, 20, 20).r, 0.1f) << "the ad covers the whole screen";
    automation.Seconds(5.1);
    Tap("DontDestroyOnLoad/Advertisement/Close");
    EXPECT_TRUE(closed);
    automation.Seconds(0.6);
    AdsController::Instance().ShowRewarded({}, {});
    automation.Frames(2);
    Shot("rewarded");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, LeaderboardScreenshotTest, testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
