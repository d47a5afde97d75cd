#include <gtest/gtest.h>

#include <string>

#include "services/AdsController.h"
#include "support/ScreenshotTest.h"

namespace {

// The leaderboard, the region screen and both ad overlays at the phone sizes, on a fixed day.
class LeaderboardScreenshotTest : public ScreenshotTest {
protected:
    LeaderboardScreenshotTest() : ScreenshotTest("leaderboard") {}
    void SetUp() override {
        ScreenshotTest::SetUp();
        UseSettings(R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "2025-03-14T12:00:00"}})");
    }
};

TEST_P(LeaderboardScreenshotTest, BothTabsTheRegionScreenAndBothAds) {
    Boot();
    automation.Seconds(2.1);  // the sign-in's note at the top is gone
    Data().endlessMaxScore = 1500;
    OpenOnTop("MainMenu/Canvas/SafeArea/Pages/Page0/Buttons/Leaderboard");
    engine::PixelImage world = Shot("world");
    // The first row's gold medal left of the list.
    engine::Color medal = At(world, 130, 530 + 60);
    EXPECT_GT(medal.r, 0.8f);
    EXPECT_LT(medal.b, 0.3f);

    Tap("Leaderboard/Canvas/SafeArea/Tabs/Country");
    Shot("country-no-region");
    OpenOnTop("Leaderboard/Canvas/SafeArea/Region");
    Tap("Region/Canvas/SafeArea/List/Content/Row#3");
    Shot("region");
    CloseOnTop("Region/Canvas/SafeArea/TitleBar/Close");
    Tap("Leaderboard/Canvas/SafeArea/Tabs/Country");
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

INSTANTIATE_TEST_SUITE_P(PhoneSizes, LeaderboardScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
