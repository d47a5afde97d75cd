#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameStateController.h"
#include "core/SceneLoader.h"
#include "platform/DesktopLocalNotifications.h"
#include "platform/DesktopPermissions.h"
#include "platform/DesktopReview.h"
#include "services/PushController.h"
#include "support/ScreenshotTest.h"

namespace {

// The shop, the wheel of fortune mid-spin and after a prize, and the system's permission and review
// dialogs at the phone sizes, in the light and the dark theme.
class ShopScreenshotTest : public ScreenshotTest {
protected:
    ShopScreenshotTest() : ScreenshotTest("shop") {}
    void SetUp() override {
        ScreenshotTest::SetUp();
        // The fixed date keeps what the shop derives from server time the same on each run, and
        // the one-second ad keeps the wait for a reward short.
        UseSettings(R"({"ServerTime": {"isUsingCustomDate": true, "customDate": "2025-03-14T12:00:00"},
                        "DesktopAdsSdk": {"rewardedSeconds": 1}})");
    }
};

TEST_P(ShopScreenshotTest, TheShopTheWheelAndTheSystemDialogs) {
    Boot();
    automation.Seconds(1);
    // Set after booting and before the shop opens, so the shop is built with these amounts.
    Data().currency[Currency::Coins] = 1250;
    Data().currency[Currency::Hints] = 4;
    SceneLoader::Instance().OpenOnTopOnce("Shop");
    automation.Seconds(0.3);
    Shot("shop");

    Tap("Shop/Canvas/SafeArea/HintsReward");
    // Slightly longer than the one-second ad from SetUp, so the ad has run to its end when Close
    // is tapped.
    automation.Seconds(1.1);
    Tap("DontDestroyOnLoad/Advertisement/Close");
    automation.Seconds(1);
    Shot("shop-countdown");

    OpenOnTop("Shop/Canvas/SafeArea/WheelOfFortune");
    Shot("wheel");
    Tap("WheelOfFortune/Canvas/SafeArea/Spin/FreeSpin");
    // The spin is caught at 1.2 seconds while still turning; four more seconds bring it to 5.2,
    // when the prize is up.
    automation.Seconds(1.2);
    Shot("wheel-spinning");
    automation.Seconds(4);
    Shot("wheel-prize");

    // Switched while the prize is showing, to see an open screen change its colours in place.
    State().ChangeColorTheme(ColorThemeName::Dark);
    automation.Frames(2);
    Shot("wheel-prize-dark");
    SpinForAdsUntilTooEarly();
    Shot("wheel-too-early-dark");
    Tap("WheelOfFortune/Canvas/TooEarly/Card/Button");
    Shot("wheel-dark");
    CloseOnTop("WheelOfFortune/Canvas/SafeArea/TitleBar/Close");
    Shot("shop-dark");

    // The permission was granted before this launch: a stand-in of its own asks again.
    platform::DesktopPermissions permissions(data / "asked-permissions.json");
    permissions.RequestUserPermission(PushController::kPermission, std::make_shared<platform::PermissionCallbacks>());
    automation.Frames(2);
    Shot("permission");
    Tap("DontDestroyOnLoad/PermissionDialog/Card/Deny");
    platform::DesktopReviewManager review({0, false});
    review.LaunchReviewFlow(std::make_shared<platform::ReviewInfo>());
    automation.Frames(2);
    Tap("DontDestroyOnLoad/ReviewDialog/Card/Content/Star#4");
    Shot("review");
    Tap("DontDestroyOnLoad/ReviewDialog/Card/NotNow");

    engine::DateTime now = engine::DateTime::Now();
    // The clock function reads the local variable by reference, so changing that variable moves
    // time for the reminders.
    platform::DesktopLocalNotifications reminders(data / "reminders.json", [&now] { return now; });
    reminders.RegisterChannel({"daily", "Default Channel", "Generic notifications", "Main"});
    reminders.SendNotification({"\u23F0 Time for a quick puzzle", "\U0001F31F A few minutes of numbers keep the mind sharp.",
                                now.AddSeconds(1), std::nullopt, "large_icon"},
                               "daily");
    // The reminder is due one second after the old time; jumping two seconds makes it a second
    // overdue without waiting. The driver's time below only gives it frames to appear.
    now = now.AddSeconds(2);
    automation.Seconds(0.6);
    Shot("reminder");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ShopScreenshotTest, kPhoneSizes, PhoneSizeName);

}  // namespace
