/*
 * Builds a fixed timetable of repeating reminders and hands it to the platform's notification
 * facility. Init runs AndroidInit, which reads the device's date, resets the channel, shuffles the
 * texts once for the mornings and once for the evenings, and gives each text a day of its own
 * within its slot. The game's server date decides whether a slot starts today or tomorrow, while
 * the fire times themselves are built on the device's local calendar. The date and the channel
 * have to be in place before the first reminder is sent.
 */
#include "services/NotificationsController.h"

#include <algorithm>
#include <exception>

#include "core/ServerTime.h"
#include "engine/Format.h"
#include "engine/Guid.h"
#include "engine/Localization.h"
#include "engine/Log.h"

namespace {
// Both the registration and the sending use this id, so a reminder goes to the channel that was
// registered.
constexpr const char* kChannel = "daily";
constexpr const char* kLargeIcon = "large_icon";
// In seconds, the unit of the repeat intervals.
constexpr double kDay = 86'400;
constexpr int kMorningHour = 10;
constexpr int kEveningHour = 20;
constexpr int kWheelHour = 15;

std::string Text(const std::string& key) { return engine::LocalizationSystem::Main().GetLocalizedString("GoogleTable", key); }

// Every entry gets a fresh random GUID and the entries are sorted by it.
std::vector<NotificationsController::Notification> Shuffled(const std::vector<NotificationsController::Notification>& entries) {
    std::vector<std::pair<std::string, NotificationsController::Notification>> keyed;
    for (const auto& entry : entries) keyed.emplace_back(engine::Guid::NewGuid().ToString(), entry);
    // Only the GUIDs are compared, so Notification needs no ordering of its own.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NotificationsController::Notification> shuffled;
    // The entries are moved out of the local copy; the caller's list keeps its order and its
    // texts.
    for (auto& [key, entry] : keyed) shuffled.push_back(std::move(entry));
    return shuffled;
}
}  // namespace

NotificationsController::NotificationsController(std::unique_ptr<platform::ILocalNotifications> notifications, Clock deviceClock)
    : notifications(std::move(notifications)), deviceClock(std::move(deviceClock)) {}

void NotificationsController::Init() {
    try {
        // An exception part-way keeps the reminders already sent and skips the rest.
        AndroidInit();
    } catch (const std::exception& e) {
        engine::Debug::LogError(engine::Format("[Notifications] The reminders are not all scheduled: {0}", e.what()));
    }
    MarkAsInitialized();
}

void NotificationsController::AndroidInit() {
    // Has to precede the scheduling below, because FireTime counts its days from this value.
    today = deviceClock();
    SetupNotificationChannel();
    // The whole list is assigned anew because the erase below shortens it: a second call starts
    // from four entries again.
    allNotifications = {
        {"\u2600 " + Text("Notification_00"), "\U0001F305 " + Text("NotificationDesc_00")},
        {"\u23F0 " + Text("Notification_01"), "\U0001F31F " + Text("NotificationDesc_01")},
        {"\U0001F393 " + Text("Notification_02"), "\U0001F4AA " + Text("NotificationDesc_02")},
        {"\U0001F9EE " + Text("Notification_03"), "\U0001F9D1\u200D\U0001F3EB " + Text("NotificationDesc_03")},
    };
    std::vector<Notification> morning = Shuffled(allNotifications);
    // The mornings have drawn from all four entries; without the first one, Notification_00 never
    // appears in an evening.
    allNotifications.erase(allNotifications.begin());
    std::vector<Notification> evening = Shuffled(allNotifications);

    // One reading of the game's date decides both starts, so they agree on the hour.
    int hour = ServerTime::Instance().GetDate().Hour();
    // A slot whose hour has begun starts tomorrow. At 14 o'clock morningStart is 1 and
    // eveningStart is 0, so the mornings take days 1 to 4 and the evenings days 0 to 2. At 10
    // exactly, the morning already counts as past.
    int morningStart = hour >= kMorningHour ? 1 : 0;
    int eveningStart = hour >= kEveningHour ? 1 : 0;
    for (int i = 0; i < static_cast<int>(morning.size()); ++i)
        SetupNotification(morning[i].title, morning[i].text, morningStart + i, kMorningHour);
    for (int i = 0; i < static_cast<int>(evening.size()); ++i)
        SetupNotification(evening[i].title, evening[i].text, eveningStart + i, kEveningHour);
    // Starts tomorrow whatever the hour is now.
    SetupNotificationDaily("\U0001F340" + Text("Spin the wheel") + " \U0001F340", "\U0001F193" + Text("Get some hints for free") + " \U0001F193",
                           1, kWheelHour);
}

void NotificationsController::SetupNotificationChannel() {
    // Has to stay ahead of the sending: run later, it would cancel the new schedule too.
    notifications->CancelAllNotifications();
    notifications->RegisterChannelGroup({"Main", "Main notifications"});
    notifications->RegisterChannel({kChannel, "Default Channel", "Generic notifications", "Main", platform::NotificationImportance::Default});
}

void NotificationsController::SetupNotification(const std::string& title, const std::string& text, int addDays, int addHours) {
    // The interval is 259,200 seconds: evening reminders that start on days 0, 1 and 2 return on
    // days 3, 4 and 5.
    Schedule(title, text, FireTime(addDays, addHours), 3 * kDay);
}

void NotificationsController::SetupNotificationDaily(const std::string& title, const std::string& text, int addDays, int addHours) {
    Schedule(title, text, FireTime(addDays, addHours), kDay);
}

void NotificationsController::TestNotification(const std::string& str) {
    Schedule("Title: " + str, "Text: " + str, deviceClock().Date().AddSeconds(5), std::nullopt);
}

void NotificationsController::Schedule(const std::string& title, const std::string& text, engine::DateTime fireTime,
                                       std::optional<double> repeatSeconds) {
    notifications->SendNotification({title, text, fireTime, repeatSeconds, kLargeIcon}, kChannel);
}

// `addHours` becomes the hour of the day and so must lie between 0 and 23. AddDays carries over
// the end of a month: 31 January plus 1 gives 1 February.
engine::DateTime NotificationsController::FireTime(int addDays, int addHours) const {
    // On the local calendar: the wall-clock hour holds on a day whose clocks change.
    engine::DateTime day = today.Date().AddDays(addDays);
    return engine::DateTime(day.Year(), day.Month(), day.Day(), addHours, 0, 0, engine::DateTimeKind::Local);
}
