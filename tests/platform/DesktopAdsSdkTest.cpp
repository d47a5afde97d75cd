/*
 * Drives the desktop advertising SDK inside a small scene and checks loading, showing, closing and
 * input blocking. The fixture builds a button and a back-key listener under the ads; its load
 * helpers wait out the delay and hook up the ad's events, which collect in one list in the order
 * they arrive. Tests then advance time with the driver and tap or press back through the
 * automation driver. Ads and banners are looked up under DontDestroyOnLoad, so finding no object
 * there means nothing is on screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AutomationDriver.h"
#include "engine/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/DesktopAdsSdk.h"
#include "support/UiTest.h"

namespace {

using platform::DesktopAdsConfig;

// Hears the back key in the scene under the ads.
class BackListener : public engine::Component, public engine::IBackKeyHandler {
public:
    int heard = 0;
    void OnBackKey() override { ++heard; }
};

// The desktop advertising SDK over a scene with a button and a back-key listener, in a 540 x 960 window.
class DesktopAdsSdkTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SetScreen(540, 960);
        // build has to be set before Load, which creates the scene from it; until then back stays
        // null.
        build = [this](engine::GameObject& root) {
            // At half a pixel per canvas unit the button fills the 540 x 960 window, so a tap on
            // it succeeds or fails by what lies on top.
            engine::GameObject& button = Child(root, "Button", {1080, 1920});
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>().onClick.Add([this] { ++sceneClicks; });
            back = &root.AddComponent<BackListener>();
        };
        Load();
    }
    std::unique_ptr<platform::IInterstitialAd> LoadInterstitial(platform::DesktopAdsSdk& sdk, const std::string& unit = "unit") {
        std::unique_ptr<platform::IInterstitialAd> loaded;
        sdk.LoadInterstitial(unit, [&](std::unique_ptr<platform::IInterstitialAd> ad, const std::string& error) {
            loaded = std::move(ad);
            loadError = error;
        });
        // The wait must cover the load delay, because the callback writes into a local that ends
        // with this method. A failed load leaves it null, and the ad's events are then not hooked
        // up.
        driver.Seconds(0.6);
        if (loaded) Record(*loaded);
        return loaded;
    }
    std::unique_ptr<platform::IRewardedAd> LoadRewarded(platform::DesktopAdsSdk& sdk) {
        std::unique_ptr<platform::IRewardedAd> loaded;
        sdk.LoadRewarded("unit", [&](std::unique_ptr<platform::IRewardedAd> ad, const std::string&) { loaded = std::move(ad); });
        driver.Seconds(0.6);
        if (loaded) Record(*loaded);
        return loaded;
    }
    // Must run before Show so that the first events are caught. The handlers refer to the fixture,
    // so an ad must not raise events after the test object is gone.
    void Record(platform::IFullScreenAd& ad) {
        ad.events.onAdFullScreenContentOpened = [this] { heard.push_back("opened"); };
        ad.events.onAdImpressionRecorded = [this] { heard.push_back("impression"); };
        ad.events.onAdPaid = [this](const platform::AdValue&) { heard.push_back("paid"); };
        ad.events.onAdClicked = [this] { heard.push_back("clicked"); };
        ad.events.onAdFullScreenContentClosed = [this] { heard.push_back("closed"); };
        ad.events.onAdFullScreenContentFailed = [this](const std::string&) { heard.push_back("failed"); };
    }
    engine::GameObject* Overlay() const { return automation.Find("DontDestroyOnLoad/Advertisement"); }
    // Drops the reason for a failed tap; callers need just whether the tap got through.
    bool TapPath(const std::string& path) {
        std::string error;
        return automation.Tap(path, error);
    }
    // The path must exist and carry a text, since neither lookup is checked.
    std::string Text(const std::string& path) const { return automation.Find(path)->GetComponent<engine::Text>()->text; }

    engine::AutomationDriver automation;
    BackListener* back = nullptr;
    int sceneClicks = 0;
    // Filled by all the ads a test loads, so back() is the latest event of any of them.
    std::vector<std::string> heard;
    std::string loadError;
};

TEST_F(DesktopAdsSdkTest, InitialisationAndLoadsAnswerAfterTheirDelays) {
    platform::DesktopAdsSdk sdk{DesktopAdsConfig{}};
    bool ready = false;
    sdk.Initialize([&ready] { ready = true; });
    // Not ready at 0.45 s but ready at 0.55 s: the two checks pin the start-up delay between those
    // times.
    driver.Seconds(0.45);
    EXPECT_FALSE(ready);
    driver.Seconds(0.1);
    EXPECT_TRUE(ready);
    EXPECT_NE(LoadInterstitial(sdk), nullptr);
}

struct LoadCase {
    const char* name;
    DesktopAdsConfig config;
    std::string unit;
    bool loads;
};

class DesktopAdsLoadTest : public DesktopAdsSdkTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(DesktopAdsLoadTest, SettingsAndAnEmptyUnitIdFailTheLoads) {
    platform::DesktopAdsSdk sdk{GetParam().config};
    // A load has to give either an ad or an error text, never both or neither, so both checks
    // compare with the same flag.
    EXPECT_EQ(LoadInterstitial(sdk, GetParam().unit) != nullptr, GetParam().loads);
    EXPECT_EQ(loadError.empty(), GetParam().loads);
}

DesktopAdsConfig FailingInterstitials() {
    DesktopAdsConfig config;
    config.failInterstitialLoads = true;
    return config;
}
// The counterpart for the other kind of ad: an interstitial must still load when rewarded loads
// are set to fail.
DesktopAdsConfig FailingRewardedOnly() {
    DesktopAdsConfig config;
    config.failRewardedLoads = true;
    return config;
}

// GoogleTest builds the test names from these texts, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Loads, DesktopAdsLoadTest,
                         testing::Values(LoadCase{"Loads", {}, "unit", true}, LoadCase{"EmptyUnitId", {}, "", false},
                                         LoadCase{"FailingKind", FailingInterstitials(), "unit", false},
                                         LoadCase{"OtherKindFailing", FailingRewardedOnly(), "unit", true}),
                         [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(DesktopAdsSdkTest, AnInterstitialCoversEverySceneAndClosesAfterItsTime) {
    platform::DesktopAdsSdk sdk{DesktopAdsConfig{}};
    auto ad = LoadInterstitial(sdk);
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(heard.empty()) << "the events come on the next frame";
    driver.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression", "paid"}));
    EXPECT_EQ(Text("DontDestroyOnLoad/Advertisement/Ad/Countdown"),
              engine::Format(engine::LocalizationSystem::Main().GetLocalizedString("GoogleTable", "AdCloseIn"), 5));

    EXPECT_FALSE(TapPath("UI/Canvas/Button")) << "the scene under the ad gets no pointer";
    EXPECT_FALSE(TapPath("DontDestroyOnLoad/Advertisement/Close")) << "not before 5 s";
    automation.KeyBack();
    EXPECT_NE(Overlay(), nullptr) << "nor does the back key close it";
    // The ad itself takes taps during the countdown, which shows that the failed taps above were
    // blocked and that input as such still works.
    EXPECT_TRUE(TapPath("DontDestroyOnLoad/Advertisement/Ad"));
    EXPECT_EQ(heard.back(), "clicked");

    // Together with the frame above, this passes the 5 s after which the ad may be closed.
    driver.Seconds(5);
    automation.KeyBack();
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_EQ(back->heard, 0) << "the scene heard no back key while the ad showed";
    // The closed event comes at once, but the overlay is gone a frame later. The tap below must
    // then reach the button, and a count of 1 shows that the earlier tap was not delivered late.
    driver.Frames(1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(TapPath("UI/Canvas/Button"));
    EXPECT_EQ(sceneClicks, 1);
    automation.KeyBack();
    EXPECT_EQ(back->heard, 1);
}

TEST_F(DesktopAdsSdkTest, ARewardedAdEarnsItsRewardAfterItsTimeAndItsButtonThenReadsClose) {
    platform::DesktopAdsSdk sdk{DesktopAdsConfig{}};
    auto ad = LoadRewarded(sdk);
    std::vector<platform::AdReward> rewards;
    ad->Show([&rewards](const platform::AdReward& reward) { rewards.push_back(reward); });
    // The two waits add up to 10.1 s, so the reward must fall between 9.9 s and 10.1 s, and the
    // button changes its text by then.
    driver.Seconds(9.9);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(Text("DontDestroyOnLoad/Advertisement/Close/Label"), engine::LocalizationSystem::Main().GetLocalizedString("GoogleTable", "AdSkip"));
    driver.Seconds(0.2);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].amount, 1);
    EXPECT_EQ(Text("DontDestroyOnLoad/Advertisement/Close/Label"), engine::LocalizationSystem::Main().GetLocalizedString("GoogleTable", "Close"));
    EXPECT_TRUE(TapPath("DontDestroyOnLoad/Advertisement/Close"));
    EXPECT_EQ(heard.back(), "closed");
    // Closing must not pay the reward a second time.
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(DesktopAdsSdkTest, ARewardedAdClosedEarlyEarnsNothing) {
    platform::DesktopAdsSdk sdk{DesktopAdsConfig{}};
    auto ad = LoadRewarded(sdk);
    int rewards = 0;
    ad->Show([&rewards](const platform::AdReward&) { ++rewards; });
    driver.Seconds(3);
    // Unlike the interstitial, a rewarded ad can be closed before its time, at the price of the
    // reward. The 10 s that follow go past the earning time to catch a reward that still arrives
    // late.
    automation.KeyBack();
    driver.Seconds(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(DesktopAdsSdkTest, AnAdSetToFailToOpenShowsNothingAndSaysSo) {
    DesktopAdsConfig config;
    config.failRewardedOpen = true;
    platform::DesktopAdsSdk sdk{config};
    auto ad = LoadRewarded(sdk);
    // The load succeeds and the failure comes from Show. It is reported on the next frame, like
    // the opening events, and nothing may have been heard before it.
    ad->Show({});
    driver.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(DesktopAdsSdkTest, AnAdDestroyedWhileItShowsTakesItsScreenWithItSilently) {
    platform::DesktopAdsSdk sdk{DesktopAdsConfig{}};
    auto ad = LoadInterstitial(sdk);
    ad->Show();
    // Destroyed before the next frame, on which the opening events would have come, so even those
    // must be dropped.
    ad.reset();
    driver.Frames(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(heard.empty());
}

TEST_F(DesktopAdsSdkTest, ABannerIsAStandardStripAtItsPosition) {
    platform::DesktopAdsSdk sdk{DesktopAdsConfig{}};
    std::unique_ptr<platform::IBannerView> banner = sdk.CreateBannerView("unit", platform::kStandardBanner, 10, 20);
    bool loaded = false;
    // Set before LoadAd so that the answer finds its handler.
    banner->events.onBannerAdLoaded = [&loaded] { loaded = true; };
    banner->LoadAd();
    driver.Seconds(0.6);
    ASSERT_TRUE(loaded);
    engine::GameObject* strip = automation.Find("DontDestroyOnLoad/Banner/Strip");
    ASSERT_NE(strip, nullptr);
    // A 360-point-wide phone: 3 canvas units a point, half a pixel a unit in this window.
    engine::Rect rect = engine::AutomationDriver::ScreenRect(*strip);
    // A point is 1.5 pixels here, so position 10, 20 becomes 15, 30, and the size of 480 x 75
    // pixels matches a strip of 320 x 50 points.
    EXPECT_NEAR(rect.x, 15, 0.5f);
    EXPECT_NEAR(rect.y, 30, 0.5f);
    EXPECT_NEAR(rect.width, 480, 0.5f);
    EXPECT_NEAR(rect.height, 75, 0.5f);
    EXPECT_TRUE(TapPath("UI/Canvas/Button")) << "a banner covers only its strip";
    // Hiding switches the strip off but keeps it, so Show can bring it back without a new load.
    // Destroying the view removes it by the next frame, after which strip must not be used.
    banner->Hide();
    EXPECT_FALSE(strip->activeInHierarchy());
    banner->Show();
    EXPECT_TRUE(strip->activeInHierarchy());
    banner.reset();
    driver.Frames(1);
    EXPECT_EQ(automation.Find("DontDestroyOnLoad/Banner"), nullptr);
}

TEST_F(DesktopAdsSdkTest, ABannerWithoutAUnitIdFailsToLoad) {
    platform::DesktopAdsSdk sdk{DesktopAdsConfig{}};
    auto banner = sdk.CreateBannerView("", platform::kStandardBanner, 0, 0);
    std::string error;
    banner->events.onBannerAdLoadFailed = [&error](const std::string& e) { error = e; };
    banner->LoadAd();
    driver.Seconds(0.6);
    EXPECT_FALSE(error.empty());
    // A failed load must not leave an empty banner object behind.
    EXPECT_EQ(automation.Find("DontDestroyOnLoad/Banner"), nullptr);
}

}  // namespace
