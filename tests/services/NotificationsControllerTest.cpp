/*
 * Checks the eight reminders that a launch schedules: four mornings, three evenings and one for
 * the wheel. A launch adds a server time module with a fixed game date and a notifications module
 * with a facility and a fixed device clock, then starts both. The tests read back what a fake
 * facility recorded, except the last one, which uses the desktop facility and reads its JSON file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/ServerTime.h"
#include "platform/DesktopLocalNotifications.h"
#include "services/NotificationsController.h"
#include "support/FakeServicesPlatform.h"
#include "support/ModuleTest.h"
#include "support/ScopedTimeZone.h"

namespace {

using engine::DateTime;

constexpr double kDay = 86'400;

// Keeps the digits of the text as wall-clock time and marks them Local without any zone shift:
// "2026-05-12T10:00:00" stays ten o'clock in whatever zone the test runs. The parse result is
// dereferenced directly, so the text must be parseable.
DateTime Local(const char* text) {
    DateTime wall = *DateTime::ParseIsoAsWritten(text);
    return DateTime(wall.Ticks(), engine::DateTimeKind::Local);
}

class NotificationsControllerTest : public ModuleTest {
protected:
    // A launch whose game date is `serverDate` and whose device clock reads `deviceNow`.
    void Launch(std::unique_ptr<platform::ILocalNotifications> facility, const char* serverDate, const char* deviceNow) {
        // Captured by value below, so the device clock stands still for the whole launch.
        DateTime device = Local(deviceNow);
        ServerTime& time = AddModule<ServerTime>("ServerTime", true, SerializableDateTime(Local(serverDate)));
        NotificationsController& module =
            AddModule<NotificationsController>("NotificationsController", std::move(facility), [device] { return device; });
        StartModules({&time, &module});
    }
    FakeLocalNotifications& LaunchFake(const char* serverDate, const char* deviceNow) {
        auto fake = std::make_unique<FakeLocalNotifications>();
        // Moving the unique_ptr passes on ownership but does not move the object, so this
        // reference holds for as long as the module keeps the facility.
        FakeLocalNotifications& held = *fake;
        Launch(std::move(fake), serverDate, deviceNow);
        return held;
    }
};

// A launch moment, used as both game date and device clock, with the first morning and evening
// reminder expected from it.
struct ScheduleCase {
    const char* launchedAt;
    const char* firstMorning;
    const char* firstEvening;
};

class ScheduleTableTest : public NotificationsControllerTest, public testing::WithParamInterface<ScheduleCase> {};

TEST_P(ScheduleTableTest, TheEightRemindersFollowTheLaunchHour) {
    const ScheduleCase& c = GetParam();
    FakeLocalNotifications& fake = LaunchFake(c.launchedAt, c.launchedAt);

    // An ASSERT, because the checks below index up to sent[7] and would run past the end of a
    // shorter list.
    ASSERT_EQ(fake.sent.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        // A launch at 09:59 on 12 May gives 10:00 on 12, 13, 14 and 15 May; one at 10:00 starts
        // the row on 13 May.
        EXPECT_EQ(fake.sent[i].notification.fireTime, Local(c.firstMorning).AddDays(i)) << "morning " << i;
        EXPECT_EQ(fake.sent[i].notification.repeatIntervalSeconds, 3 * kDay);
    }
    for (int i = 0; i < 3; ++i) {
        // The evenings follow the mornings in the list, at indexes 4 to 6.
        EXPECT_EQ(fake.sent[4 + i].notification.fireTime, Local(c.firstEvening).AddDays(i)) << "evening " << i;
        EXPECT_EQ(fake.sent[4 + i].notification.repeatIntervalSeconds, 3 * kDay);
    }
    const platform::LocalNotification& wheel = fake.sent[7].notification;
    // The same moment for each row of the table: the wheel starts on the day after the launch,
    // even when 15:00 is still to come on the launch day.
    EXPECT_EQ(wheel.fireTime, Local("2026-05-13T15:00:00"));
    EXPECT_EQ(wheel.repeatIntervalSeconds, kDay);
    for (const auto& sent : fake.sent) {
        EXPECT_EQ(sent.channel, "daily");
        EXPECT_EQ(sent.notification.largeIcon, "large_icon");
        EXPECT_EQ(sent.notification.fireTime.Kind(), engine::DateTimeKind::Local);
    }
}

// The rows sit on both sides of each border: 09:59 and 10:00 for the morning, 19:59 and 20:00 for
// the evening. A launch exactly on the hour already counts as too late for that day.
INSTANTIATE_TEST_SUITE_P(LaunchHours, ScheduleTableTest,
                         testing::Values(ScheduleCase{"2026-05-12T09:59:00", "2026-05-12T10:00:00", "2026-05-12T20:00:00"},
                                         ScheduleCase{"2026-05-12T10:00:00", "2026-05-13T10:00:00", "2026-05-12T20:00:00"},
                                         ScheduleCase{"2026-05-12T14:00:00", "2026-05-13T10:00:00", "2026-05-12T20:00:00"},
                                         ScheduleCase{"2026-05-12T19:59:00", "2026-05-13T10:00:00", "2026-05-12T20:00:00"},
                                         ScheduleCase{"2026-05-12T20:00:00", "2026-05-13T10:00:00", "2026-05-13T20:00:00"}));

TEST_F(NotificationsControllerTest, TheChannelComesFirstAndEveryPairHasItsEmojiAndText) {
    FakeLocalNotifications& fake = LaunchFake("2026-05-12T08:00:00", "2026-05-12T08:00:00");

    ASSERT_GE(fake.calls.size(), 3u);
    // The order is part of the check: the cancel comes first, and the group comes before the
    // channel that names it.
    EXPECT_EQ(fake.calls[0], "cancel");
    EXPECT_EQ(fake.calls[1], "group Main");
    EXPECT_EQ(fake.calls[2], "channel daily");
    EXPECT_EQ(fake.groups[0].name, "Main notifications");
    EXPECT_EQ(fake.channels[0].name, "Default Channel");
    EXPECT_EQ(fake.channels[0].description, "Generic notifications");
    EXPECT_EQ(fake.channels[0].group, "Main");
    EXPECT_EQ(fake.channels[0].importance, platform::NotificationImportance::Default);

    // Multisets ignore the order but still count duplicates, so the test leaves open which day
    // gets which title while a title used twice would fail.
    std::multiset<std::string> morning, evening;
    for (int i = 0; i < 4; ++i) morning.insert(fake.sent[i].notification.title);
    for (int i = 4; i < 7; ++i) evening.insert(fake.sent[i].notification.title);
    EXPECT_EQ(morning, (std::multiset<std::string>{"\u2600 Good morning!", "\u23F0 Time for a quick puzzle", "\U0001F393 Keep learning",
                                                   "\U0001F9EE Your equations are waiting"}));
    // The first pair is only ever a morning reminder.
    EXPECT_EQ(evening, (std::multiset<std::string>{"\u23F0 Time for a quick puzzle", "\U0001F393 Keep learning",
                                                   "\U0001F9EE Your equations are waiting"}));
    EXPECT_EQ(fake.sent[7].notification.title, "\U0001F340Spin the wheel \U0001F340");
    EXPECT_EQ(fake.sent[7].notification.text, "\U0001F193Get some hints for free \U0001F193");
    for (int i = 0; i < 7; ++i) {
        // This pair may sit on any of the seven places, so it is found by its title before its
        // text is compared.
        if (fake.sent[i].notification.title == "\U0001F9EE Your equations are waiting") {
            EXPECT_EQ(fake.sent[i].notification.text, "\U0001F9D1\u200D\U0001F3EB Come back and beat today's board.");
        }
    }
}

TEST_F(NotificationsControllerTest, TheHourComesFromTheGameDateAndTheDaysFromTheDevice) {
    // The fixed game date says evening; the device says morning of another day.
    FakeLocalNotifications& fake = LaunchFake("2024-01-01T21:00:00", "2026-05-12T08:00:00");

    // At 21:00 both 10:00 and 20:00 have passed, so both rows start tomorrow, and tomorrow is
    // counted from the device's 12 May. Had the hour come from the device's 08:00, both would
    // start on 12 May.
    EXPECT_EQ(fake.sent[0].notification.fireTime, Local("2026-05-13T10:00:00"));
    EXPECT_EQ(fake.sent[4].notification.fireTime, Local("2026-05-13T20:00:00"));
    EXPECT_EQ(fake.sent[7].notification.fireTime, Local("2026-05-13T15:00:00"));
}

TEST_F(NotificationsControllerTest, ADaylightSavingDayStillFiresAtTheStatedHour) {
    // Set before the launch works out its local times, and kept until the end of the test so that
    // the offsets printed below use the same zone.
    ScopedTimeZone berlin("Europe/Berlin");
    // Clocks go forward in the night to 2026-03-29.
    FakeLocalNotifications& fake = LaunchFake("2026-03-27T09:00:00", "2026-03-27T09:00:00");

    for (int i = 0; i < 4; ++i) EXPECT_EQ(fake.sent[i].notification.fireTime.Hour(), 10) << i;
    EXPECT_EQ(fake.sent[0].notification.fireTime.ToIsoString(), "2026-03-27T10:00:00+01:00");
    // Days are added on the calendar, not as blocks of 24 hours: the offset changes but the hour
    // stays. 48 real hours after 10:00 on 27 March would be 11:00 on 29 March.
    EXPECT_EQ(fake.sent[2].notification.fireTime.ToIsoString(), "2026-03-29T10:00:00+02:00");
    EXPECT_EQ(fake.sent[6].notification.fireTime.ToIsoString(), "2026-03-29T20:00:00+02:00");
}

TEST_F(NotificationsControllerTest, AFailingFacilityIsLoggedAndTheModuleStillStarts) {
    auto fake = std::make_unique<FakeLocalNotifications>();
    // The third send fails after two have been recorded. Scheduling ends there with a single
    // error; carrying on with the rest would leave more than two in the list.
    fake->failingSend = 3;
    FakeLocalNotifications& held = *fake;
    Launch(std::move(fake), "2026-05-12T08:00:00", "2026-05-12T08:00:00");

    EXPECT_TRUE(NotificationsController::Initialized());
    EXPECT_EQ(held.sent.size(), 2u);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    EXPECT_TRUE(Logged("[Notifications] The reminders are not all scheduled: scripted failure"));
}

TEST_F(NotificationsControllerTest, TwoLaunchesLeaveOneScheduleInTheFile) {
    std::filesystem::path file = data / "notifications.json";
    Launch(std::make_unique<platform::DesktopLocalNotifications>(file), "2026-05-12T09:00:00", "2026-05-12T09:00:00");
    // Ends the first run. gtest calls SetUp once per test, so it is called by hand here to prepare
    // the engine for the second run, which gets the same file path.
    engine::Engine::Get().Reset();
    SetUp();
    Launch(std::make_unique<platform::DesktopLocalNotifications>(file), "2026-05-12T11:00:00", "2026-05-12T11:00:00");

    nlohmann::json schedule = nlohmann::json::parse(ScratchFolder::Read(file));
    // Eight and not sixteen: the second launch replaces the schedule of the first.
    ASSERT_EQ(schedule["notifications"].size(), 8u);
    EXPECT_EQ(schedule["channels"].size(), 1u);
    EXPECT_EQ(schedule["channelGroups"].size(), 1u);
    const nlohmann::json& first = schedule["notifications"][0];
    // Proves that the second launch wrote this entry: at 11:00 the morning hour has passed, while
    // the first launch at 09:00 would have put 12 May here.
    EXPECT_EQ(first["fireTime"], Local("2026-05-13T10:00:00").ToIsoString());
    EXPECT_EQ(first["repeatIntervalSeconds"], 3 * kDay);
    EXPECT_EQ(first["channel"], "daily");
    EXPECT_EQ(first["largeIcon"], "large_icon");
}

}  // namespace
