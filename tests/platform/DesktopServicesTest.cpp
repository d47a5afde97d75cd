/*
 * Exercises the desktop versions of services a phone offers an app: the permission dialog,
 * scheduled reminders with their banner, haptics, the review dialog and the push client. The tests
 * act through object paths or raw pointer and back key events, and read the outcome from
 * callbacks, the log or JSON files in a scratch folder. Dialogs and written files need frames to
 * pass, so many steps let the driver run before they check. Where no frame runs between a call and
 * its check, the answer has to come inside the call itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Assets.h"
#include "engine/AutomationDriver.h"
#include "engine/Device.h"
#include "engine/ui/EventSystem.h"
#include "platform/DesktopLocalNotifications.h"
#include "platform/DesktopPermissions.h"
#include "platform/DesktopReview.h"
#include "platform/Haptics.h"
#include "platform/PushClient.h"
#include "support/AutomationReads.h"
#include "support/ScratchFolder.h"
#include "support/UiTest.h"

namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kDialog = "DontDestroyOnLoad/PermissionDialog";

class DesktopServicesTest : public UiTest {
protected:
    // The base set-up comes first, then the settings and strings and the window size, and the
    // scene is loaded last so that it finds them in place. The point given to TapAt is chosen for
    // this 540 x 960 window.
    void SetUp() override {
        UiTest::SetUp();
        Assets::LoadSettingsAndStrings();
        SetScreen(540, 960);
        Load();
    }
    // A failed tap marks the test as failed with the driver's reason but does not stop it; the
    // result lets a caller stop by itself.
    bool Tap(const std::string& path) {
        std::string error;
        bool tapped = automation.Tap(path, error);
        EXPECT_TRUE(tapped) << error;
        return tapped;
    }
    // A tap at a window point, away from any dialog card.
    void TapAt(engine::Vector2 point) {
        // Press and release each get a frame of their own, so the interface sees the pointer held
        // down before it is let go.
        engine::EventSystem::PointerDown(point);
        driver.Frames(1);
        engine::EventSystem::PointerUp(point);
        driver.Frames(1);
    }
    std::string Text(const std::string& path) const { return TextAt(automation, path); }
    bool Shown(const std::string& path) const { return ShownAt(automation, path); }
    // Requests the permission and records which answer came.
    void Request(platform::DesktopPermissions& permissions) {
        // Shared, because the answer may come long after this function has returned, when a button
        // is tapped. For the same reason the lambdas write to the fixture's list and not to a
        // local.
        auto callbacks = std::make_shared<platform::PermissionCallbacks>();
        callbacks->PermissionGranted = [this](const std::string& p) { answers.push_back("granted " + p); };
        callbacks->PermissionDenied = [this](const std::string& p) { answers.push_back("denied " + p); };
        callbacks->PermissionDeniedAndDontAskAgain = [this](const std::string& p) { answers.push_back("for good " + p); };
        callbacks->PermissionRequestDismissed = [this](const std::string& p) { answers.push_back("dismissed " + p); };
        permissions.RequestUserPermission(kPermission, callbacks);
        // Lets the dialog appear before the caller looks for it or taps it.
        driver.Frames(2);
    }
    // An absent entry gives "(none)", which then shows up as a plain mismatch. The file itself
    // must already exist and hold a JSON object.
    std::string StoredAnswer() const {
        return nlohmann::json::parse(ScratchFolder::Read(permissionsFile)).value(kPermission, std::string("(none)"));
    }

    engine::AutomationDriver automation;
    ScratchFolder folder;
    // Built from folder, and members are initialised in the order of declaration, so this has to
    // stay below it.
    std::filesystem::path permissionsFile = folder / "permissions.json";
    // One entry for each callback that ran, the outcome followed by the permission. Comparing the
    // whole list therefore catches a second answer as well as a wrong one.
    std::vector<std::string> answers;
};

// Ties a button to its effects: choice is the button's object name on the card, answer the word
// that Request records, stored the value in the file, and granted what a new instance reports.
struct AnswerCase {
    const char* choice;
    const char* answer;
    const char* stored;
    bool granted;
};

class PermissionAnswerTest : public DesktopServicesTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(PermissionAnswerTest, EachChoiceAnswersOnceAndIsKeptAcrossLaunches) {
    const AnswerCase& c = GetParam();
    {
        // The inner scope destroys this instance before the file is read and a second one is
        // opened on it, which stands for the next launch.
        platform::DesktopPermissions permissions(permissionsFile);
        EXPECT_FALSE(permissions.HasUserAuthorizedPermission(kPermission));
        Request(permissions);
        EXPECT_EQ(Text(std::string(kDialog) + "/Card/Title"), "Allow reminders?");
        Tap(std::string(kDialog) + "/Card/" + c.choice);
        driver.Frames(2);
        EXPECT_EQ(answers, std::vector<std::string>{std::string(c.answer) + " " + kPermission});
        EXPECT_FALSE(Shown(kDialog));
    }
    EXPECT_EQ(StoredAnswer(), c.stored);
    platform::DesktopPermissions relaunched(permissionsFile);
    EXPECT_EQ(relaunched.HasUserAuthorizedPermission(kPermission), c.granted);
}

// Deny and DontAskAgain both leave the permission ungranted but are stored under different words,
// so the file keeps a refusal for good apart from a plain one.
INSTANTIATE_TEST_SUITE_P(Choices, PermissionAnswerTest,
                         testing::Values(AnswerCase{"Allow", "granted", "granted", true},
                                         AnswerCase{"Deny", "denied", "denied", false},
                                         AnswerCase{"DontAskAgain", "for good", "deniedForGood", false}));

TEST_F(DesktopServicesTest, TheBackKeyOrATapOutsideDismissesAndStoresNothing) {
    platform::DesktopPermissions permissions(permissionsFile);
    Request(permissions);
    engine::EventSystem::BackKey();
    driver.Frames(2);
    // A dismissal is not a decision, so the second request has to open the dialog again; otherwise
    // the second "dismissed" would be missing from the list.
    Request(permissions);
    // A point in the corner of the window, clear of the card.
    TapAt({20, 20});

    EXPECT_EQ(answers, (std::vector<std::string>{std::string("dismissed ") + kPermission, std::string("dismissed ") + kPermission}));
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_FALSE(std::filesystem::exists(permissionsFile));
}

TEST_F(DesktopServicesTest, AfterDontAskAgainARequestAnswersAtOnceWithoutADialog) {
    platform::DesktopPermissions permissions(permissionsFile);
    Request(permissions);
    Tap(std::string(kDialog) + "/Card/DontAskAgain");
    driver.Frames(2);
    // Drops the answer of the first request, so that the list holds only what the second one
    // brings.
    answers.clear();

    auto callbacks = std::make_shared<platform::PermissionCallbacks>();
    callbacks->PermissionDeniedAndDontAskAgain = [this](const std::string&) { answers.push_back("for good"); };
    // No frame runs between this call and the checks, so the answer must be given before the call
    // returns.
    permissions.RequestUserPermission(kPermission, callbacks);

    EXPECT_EQ(answers, std::vector<std::string>{"for good"});
    EXPECT_EQ(automation.Find(kDialog), nullptr);
}

TEST_F(DesktopServicesTest, AReminderFallingDueShowsItsBannerForAFewSeconds) {
    // The schedule reads its time through a lambda that refers to this local, so assigning to it
    // moves that clock. It is declared before the notifications object and so outlives it.
    engine::DateTime now = *engine::DateTime::ParseIsoAsWritten("2026-05-12T09:59:58");
    platform::DesktopLocalNotifications notifications(folder / "notifications.json", [&now] { return now; });
    notifications.RegisterChannel({"daily", "Default Channel", "Generic notifications", "Main"});
    // Due at 09:59:58 + 2 s = 10:00:00 and repeated every 86,400 s, which is one day.
    notifications.SendNotification({"\u2600 Wake up \U0001F340", "\U0001F9D1\u200D\U0001F3EB Ein neues Rätsel", now.AddSeconds(2),
                                    86'400.0, "large_icon"},
                                   "daily");
    // This runs frames but leaves now at 09:59:58, so the reminder is not due yet.
    driver.Seconds(1);
    EXPECT_FALSE(Shown("DontDestroyOnLoad/Reminders/Reminder"));

    // 10:00:01, one second past the due time.
    now = now.AddSeconds(3);
    driver.Seconds(1);
    EXPECT_TRUE(Shown("DontDestroyOnLoad/Reminders/Reminder"));
    // The emoji the desktop's font cannot draw are left out.
    EXPECT_EQ(Text("DontDestroyOnLoad/Reminders/Reminder/Title"), "Wake up");
    // The space next to a removed emoji goes too, while the umlaut stays.
    EXPECT_EQ(Text("DontDestroyOnLoad/Reminders/Reminder/Text"), "Ein neues Rätsel");

    driver.Seconds(platform::DesktopReminderBanner::shownSeconds);
    EXPECT_FALSE(Shown("DontDestroyOnLoad/Reminders/Reminder"));
    // The next day's repetition falls due in its turn.
    now = now.AddSeconds(86'400);
    // The clock stands at 10:00:01 on the next day, one second after the repetition fell due.
    driver.Seconds(1);
    EXPECT_TRUE(Shown("DontDestroyOnLoad/Reminders/Reminder"));
}

TEST_F(DesktopServicesTest, ANotificationForAnUnregisteredChannelFails) {
    platform::DesktopLocalNotifications notifications(folder / "notifications.json");
    // A channel has to be registered before a notification names it, and the call throws at once
    // when it is not.
    EXPECT_THROW(notifications.SendNotification({"t", "x", engine::DateTime::Now(), std::nullopt, "large_icon"}, "daily"),
                 std::runtime_error);
}

TEST_F(DesktopServicesTest, TheCallsOfAFrameAreWrittenTogetherAtItsEnd) {
    std::filesystem::path file = folder / "notifications.json";
    platform::DesktopLocalNotifications notifications(file);
    notifications.CancelAllNotifications();
    notifications.RegisterChannelGroup({"Main", "Main notifications"});
    notifications.RegisterChannel({"daily", "Default Channel", "Generic notifications", "Main"});
    for (const char* title : {"first", "second"})
        notifications.SendNotification({title, "x", engine::DateTime::Now(), std::nullopt, "large_icon"}, "daily");
    // Five calls have changed the schedule by now and still nothing is on disk. Code that needs
    // the file has to let the frame end first.
    EXPECT_FALSE(std::filesystem::exists(file));

    driver.Frames(1);
    nlohmann::json schedule = nlohmann::json::parse(ScratchFolder::Read(file));
    EXPECT_EQ(schedule["channelGroups"].size(), 1u);
    EXPECT_EQ(schedule["channels"].size(), 1u);
    ASSERT_EQ(schedule["notifications"].size(), 2u);
    EXPECT_EQ(schedule["notifications"][1]["title"], "second");
}

TEST_F(DesktopServicesTest, AChangeNotWrittenYetIsWrittenWhenTheFacilityCloses) {
    std::filesystem::path file = folder / "notifications.json";
    {
        platform::DesktopLocalNotifications notifications(file);
        // No frame runs inside this scope, so only the destructor can have written what is read
        // below.
        notifications.RegisterChannel({"daily", "Default Channel", "Generic notifications", "Main"});
    }
    EXPECT_EQ(nlohmann::json::parse(ScratchFolder::Read(file))["channels"][0]["id"], "daily");
}

TEST_F(DesktopServicesTest, AScheduleThatCannotBeWrittenIsLoggedWithItsFile) {
    // The folder "missing" is not created, so the file cannot be opened for writing.
    std::filesystem::path file = folder / "missing" / "notifications.json";
    platform::DesktopLocalNotifications notifications(file);
    notifications.CancelAllNotifications();
    driver.Frames(1);
    // An assertion, so that the search below is sure to find a line: the checks after it
    // dereference the iterator.
    ASSERT_EQ(CountLogged(engine::LogType::Error), 1);
    auto error = std::find_if(logs.begin(), logs.end(), [](const Line& l) { return l.type == engine::LogType::Error; });
    EXPECT_TRUE(error->message.starts_with("[Notifications] The schedule is not kept: ")) << error->message;
    EXPECT_NE(error->message.find(file.string()), std::string::npos) << error->message;
}

TEST_F(DesktopServicesTest, HapticsSayOnlyWhenTheControllerToRumbleIsMissingAgain) {
    bool attached = false;
    // The second handler tells whether a controller is there to rumble. It refers to a local, so
    // it has to be removed before the test ends.
    engine::Device::SetHandlers({nullptr, [&attached](int) { return attached; }});
    auto missing = [this] {
        return std::count_if(logs.begin(), logs.end(),
                             [](const Line& l) { return l.message.ends_with("(no game controller to rumble)"); });
    };
    platform::DesktopHaptics haptics;
    haptics.Pop();
    haptics.Peek();
    haptics.Nope();
    driver.Seconds(0.2);
    // Three effects ran without a controller, yet only the first logs it.
    EXPECT_EQ(missing(), 1);
    EXPECT_TRUE(Logged("[Haptics] pop: 50 ms pulse (no game controller to rumble)"));

    attached = true;
    // A pulse that reaches a controller resets the notice, so the next one without a controller
    // logs again and the count goes from 1 to 2.
    haptics.Pop();
    attached = false;
    haptics.Peek();
    EXPECT_EQ(missing(), 2);
    EXPECT_TRUE(Logged("[Haptics] peek: 100 ms pulse (no game controller to rumble)"));
    engine::Device::SetHandlers({});
}

TEST_F(DesktopServicesTest, TheReviewFlowIsADialogThatCompletesWithoutAnError) {
    // With false the request succeeds; the failing test below passes true.
    platform::DesktopReviewManager review({0.1, false});
    auto request = review.RequestReviewFlow();
    driver.Seconds(0.2);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), platform::ReviewOperation::NoError);

    auto flow = review.LaunchReviewFlow(request->result);
    // Choosing a star only marks the rating. The flow stays open until Submit, which logs the 4
    // chosen here.
    Tap("DontDestroyOnLoad/ReviewDialog/Card/Content/Star#4");
    EXPECT_FALSE(flow->IsDone());
    Tap("DontDestroyOnLoad/ReviewDialog/Card/Submit");
    EXPECT_TRUE(flow->IsDone());
    EXPECT_EQ(flow->Error(), platform::ReviewOperation::NoError);
    EXPECT_TRUE(Logged("[Review] Rated 4 of 5"));

    // The same review information serves a second launch. Closing the dialog with the back key
    // also ends without an error, so a finished flow does not tell whether the player gave a
    // rating.
    auto second = review.LaunchReviewFlow(request->result);
    engine::EventSystem::BackKey();
    driver.Frames(2);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(second->Error(), platform::ReviewOperation::NoError);
}

TEST_F(DesktopServicesTest, AFailingReviewRequestHasAnErrorAndNoInformation) {
    platform::DesktopReviewManager review({0.1, true});
    auto request = review.RequestReviewFlow();
    driver.Seconds(0.2);
    ASSERT_TRUE(request->IsDone());
    EXPECT_NE(request->Error(), platform::ReviewOperation::NoError);
    // A failed request is done as well, so a caller has to look at the error before using the
    // result, which is null here.
    EXPECT_EQ(request->result, nullptr);
}

TEST_F(DesktopServicesTest, ThePushClientSaysItStartedWithItsApplicationId) {
    // The client is a temporary that is gone after this statement, so the line has to be logged by
    // then.
    platform::DesktopPushClient().Start("equagrid-test");
    EXPECT_TRUE(Logged("[Push] Client started for application equagrid-test; the desktop receives no pushed messages"));
}

}  // namespace
