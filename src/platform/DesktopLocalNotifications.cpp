/*
 * Holds the schedule in memory, mirrors it to a JSON file and shows reminders as they fall due.
 * Each call that alters the schedule ends in Changed, which gathers a frame's edits into one
 * Write. SendNotification also points the single banner at the schedule; the banner holds it
 * weakly, polls it in Update and queues what has fired. A channel has to be registered before
 * anything is sent to it.
 */
#include "platform/DesktopLocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/FileStorage.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/MainThreadTimer.h"
#include "platform/OverlayKit.h"

namespace platform {

namespace {
// Indexed by the numeric value of a channel's importance, so the order must follow that
// enumeration and its values must stay within 0 to 4.
const char* const kImportanceNames[] = {"None", "Min", "Low", "Default", "High"};

nlohmann::ordered_json ToJson(const NotificationSchedule& schedule) {
    // An ordered_json keeps its keys in insertion order, so the order of these statements is the
    // order in the file.
    nlohmann::ordered_json json;
    json["channelGroups"] = nlohmann::ordered_json::array();
    for (const NotificationChannelGroup& group : schedule.groups) json["channelGroups"].push_back({{"id", group.id}, {"name", group.name}});
    json["channels"] = nlohmann::ordered_json::array();
    for (const NotificationChannel& channel : schedule.channels)
        json["channels"].push_back({{"id", channel.id},
                                    {"name", channel.name},
                                    {"description", channel.description},
                                    {"group", channel.group},
                                    {"importance", kImportanceNames[static_cast<int>(channel.importance)]}});
    json["notifications"] = nlohmann::ordered_json::array();
    for (const NotificationSchedule::Entry& entry : schedule.notifications) {
        const LocalNotification& n = entry.notification;
        nlohmann::ordered_json item{{"channel", entry.channel}, {"title", n.title}, {"text", n.text},
                                    {"fireTime", n.fireTime.ToIsoString()}};
        // A notification that does not repeat gets an explicit null, so the key is present in
        // every item.
        item["repeatIntervalSeconds"] = n.repeatIntervalSeconds ? nlohmann::ordered_json(*n.repeatIntervalSeconds) : nullptr;
        item["largeIcon"] = n.largeIcon;
        json["notifications"].push_back(std::move(item));
    }
    return json;
}

// The text without its pictographs (U+2300 and up: emoji, their joiners' partners and the like),
// which the desktop's font cannot draw; the letters of every language of the game lie below.
std::string WithoutPictographs(const std::string& text) {
    std::string kept;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 sequence tells its length. For "é", bytes C3 A9, the length is
        // 2, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives 0xE9, which is kept.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        // Keeps a sequence cut off at the end of the text from being read past it.
        length = std::min(length, text.size() - i);
        uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // U+200D, the zero-width joiner that binds emoji together, lies below the limit and has to
        // be named separately.
        if (code < 0x2300 && code != 0x200D) kept.append(text, i, length);
        i += length;
    }
    // Dropping a pictograph at either end can leave its space behind; spaces inside the text stay.
    // A text with nothing but spaces left becomes empty.
    size_t first = kept.find_first_not_of(' '), last = kept.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : kept.substr(first, last - first + 1);
}

// The latest time the notification fired at or before `now`, if it has fired.
std::optional<engine::DateTime> LastFiring(const LocalNotification& n, engine::DateTime now) {
    double since = now.SecondsSince(n.fireTime);
    if (since < 0) return std::nullopt;
    // An interval of zero or less counts as no repeat, which also keeps the division below from
    // dividing by zero.
    if (!n.repeatIntervalSeconds || *n.repeatIntervalSeconds <= 0) return n.fireTime;
    // Rounds down to whole intervals: first due at 10:00, repeating every 3600 s, at 12:30 gives
    // floor(9000 / 3600) = 2 and so 12:00.
    return n.fireTime.AddSeconds(std::floor(since / *n.repeatIntervalSeconds) * *n.repeatIntervalSeconds);
}
}  // namespace

// The file is not read here: the schedule starts empty, and the first write replaces what an
// earlier run left.
DesktopLocalNotifications::DesktopLocalNotifications(std::filesystem::path path, Clock clock)
    : file(std::move(path)), clock(std::move(clock)) {}

DesktopLocalNotifications::~DesktopLocalNotifications() {
    // The write booked for the end of the frame is tied to `life` and will not run any more, so a
    // pending change is written now.
    if (changed) Write();
}

void DesktopLocalNotifications::CancelAllNotifications() {
    // Groups and channels stay, so sending can go on without registering them again.
    schedule->notifications.clear();
    Changed();
}

void DesktopLocalNotifications::RegisterChannelGroup(const NotificationChannelGroup& group) {
    // Registering an id again replaces the old entry and moves it to the end.
    std::erase_if(schedule->groups, [&group](const NotificationChannelGroup& g) { return g.id == group.id; });
    schedule->groups.push_back(group);
    Changed();
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(schedule->channels, [&channel](const NotificationChannel& c) { return c.id == channel.id; });
    schedule->channels.push_back(channel);
    Changed();
}

void DesktopLocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    bool known = false;
    for (const NotificationChannel& channel : schedule->channels) known = known || channel.id == channelId;
    // Thrown before anything is touched, so a refused notification leaves the schedule as it was.
    if (!known) throw std::runtime_error(engine::Format("no notification channel \"{0}\" is registered", channelId));
    schedule->notifications.push_back({notification, channelId});
    Changed();
    DesktopReminderBanner::Watch(schedule, clock);
}

void DesktopLocalNotifications::Changed() {
    // The first change books the write; later ones in the frame are covered by it, because Write
    // serializes the schedule as it stands then.
    if (changed) return;
    changed = true;
    MainThreadTimer::AtEndOfFrame(life, [this] { Write(); });
}

void DesktopLocalNotifications::Write() {
    // Cleared before the attempt, so a failed write is not repeated until another change books
    // one.
    changed = false;
    engine::FileError error;
    if (!engine::FileStorage::WriteAllTextSafely(file.string(), ToJson(*schedule).dump(2), error))
        engine::Debug::LogError(engine::Format("[Notifications] The schedule is not kept: {0}", error.message));
}

void DesktopReminderBanner::Watch(std::weak_ptr<const NotificationSchedule> schedule, DesktopLocalNotifications::Clock clock) {
    // One handle shared by all calls; the overlay is built only while it is empty.
    static engine::Handle<DesktopReminderBanner> banner;
    using namespace overlay;
    if (!banner) Root("Reminders", kNoteSortingOrder, [&](engine::GameObject& root) {
        auto& watcher = root.AddComponent<DesktopReminderBanner>();
        // The centre at 815 puts the top edge at 815 + 105 = 920, which is 40 short of 960.
        engine::GameObject& card = Box(root, "Reminder", {984, 210}, {0, 960 - 40 - 105});
        Paint(card, "#1B2233", 28, false);
        Paint(Box(card, "Bell", {72, 72}, {-410, 0}), "#F5B400", 0, false).sprite = "bell";
        engine::Text& heading = Label(Box(card, "Title", {800, 70}, {50, 44}), "", 40, "#FFFFFF", true);
        heading.alignment = engine::TextAnchor::MiddleLeft;
        engine::Text& body = Label(Box(card, "Text", {800, 80}, {50, -40}), "", 34, "#C7CDD9");
        body.alignment = engine::TextAnchor::MiddleLeft;
        watcher.card = &card;
        watcher.title = &heading;
        watcher.text = &body;
        card.SetActive(false);
        banner = &watcher;
    });
    // The schedule last sent to is the one watched, from now on.
    DesktopReminderBanner& watcher = *banner.Get();
    // Every send comes through here. Leaving checkedUntil alone for an unchanged schedule keeps
    // firings since the last check from being skipped.
    if (watcher.schedule.lock() == schedule.lock()) return;
    watcher.schedule = std::move(schedule);
    watcher.clock = std::move(clock);
    // Starting from the present keeps firings from before the switch off the screen.
    watcher.checkedUntil = watcher.clock();
}

void DesktopReminderBanner::Update() {
    double now = engine::Time::realtimeSinceStartup();
    // A hideAt of 0 means that no reminder is showing.
    if (hideAt > 0 && now >= hideAt) {
        hideAt = 0;
        if (engine::GameObject* shown = card.Get()) shown->SetActive(false);
    }
    if (now >= nextCheck) {
        nextCheck = now + 0.5;
        engine::DateTime date = clock();
        // A firing is queued when it lies after checkedUntil and not after `date`, so consecutive
        // checks do not report it twice. If a repeating reminder fired several times in between,
        // only the latest counts. Once the schedule's owner is gone, the lock fails and nothing
        // new is queued.
        if (auto held = schedule.lock())
            for (const NotificationSchedule::Entry& entry : held->notifications)
                if (std::optional<engine::DateTime> fired = LastFiring(entry.notification, date); fired && *fired > checkedUntil)
                    waiting.push_back(entry.notification);
        checkedUntil = date;
    }
    // Runs after the hiding above, so the next reminder can follow in the same update. The queue
    // holds copies, which are still shown after CancelAllNotifications.
    if (hideAt == 0 && !waiting.empty()) {
        Show(waiting.front());
        waiting.erase(waiting.begin());
    }
}

void DesktopReminderBanner::Show(const LocalNotification& notification) {
    engine::Debug::Log(engine::Format("[Notifications] Shown: {0}", notification.title));
    if (engine::Text* shown = title.Get()) shown->text = WithoutPictographs(notification.title);
    if (engine::Text* shown = text.Get()) shown->text = WithoutPictographs(notification.text);
    if (engine::GameObject* shown = card.Get()) shown->SetActive(true);
    hideAt = engine::Time::realtimeSinceStartup() + shownSeconds;
}

}  // namespace platform
