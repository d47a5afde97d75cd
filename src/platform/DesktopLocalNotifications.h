#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "platform/LocalNotifications.h"

namespace platform {

// The notifications scheduled, as the facility holds them.
struct NotificationSchedule {
    struct Entry {
        LocalNotification notification;
        std::string channel;
    };
    std::vector<NotificationChannelGroup> groups;
    std::vector<NotificationChannel> channels;
    std::vector<Entry> notifications;
};

// Local notifications on the desktop. The schedule is kept in a file of the data folder, replaced
// whole at the end of a frame whose calls changed it, and on destruction if the last change is not
// written yet (fire times as local ISO 8601 with their offset, repeat intervals in seconds); a
// write that fails is logged with the file's name. Nothing shows a reminder while the game is
// closed; while it runs, one that falls due is shown for a few seconds as a banner at the top of
// the window.
class DesktopLocalNotifications final : public ILocalNotifications {
public:
    using Clock = std::function<engine::DateTime()>;

    explicit DesktopLocalNotifications(std::filesystem::path file, Clock clock = engine::DateTime::Now);
    ~DesktopLocalNotifications() override;

    void CancelAllNotifications() override;
    void RegisterChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotification& notification, const std::string& channelId) override;

private:
    // One write at the end of the frame for every change made in it.
    void Changed();
    void Write();

    std::filesystem::path file;
    Clock clock;
    std::shared_ptr<NotificationSchedule> schedule = std::make_shared<NotificationSchedule>();
    bool changed = false;
    // The pending write is dropped with the facility.
    std::shared_ptr<int> life = std::make_shared<int>();
};

// The banner over every scene that shows the reminders falling due while the game runs, one after
// another, each for `shownSeconds` of real time.
class DesktopReminderBanner : public engine::Component {
public:
    static constexpr double shownSeconds = 4;

    // The banner of this schedule, made on first use.
    static void Watch(std::weak_ptr<const NotificationSchedule> schedule, DesktopLocalNotifications::Clock clock);

protected:
    void Update() override;

private:
    void Show(const LocalNotification& notification);

    std::weak_ptr<const NotificationSchedule> schedule;
    DesktopLocalNotifications::Clock clock;
    engine::DateTime checkedUntil;
    double nextCheck = 0;
    double hideAt = 0;
    std::vector<LocalNotification> waiting;
    engine::Handle<engine::GameObject> card;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> text;
};

}  // namespace platform
