#pragma once

#include <optional>
#include <string>

#include "engine/DateTime.h"

namespace platform {

// How loudly a channel's notifications announce themselves.
enum class NotificationImportance { None, Min, Low, Default, High };

struct NotificationChannelGroup {
    std::string id;
    std::string name;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
};

// One notification the phone shows at its fire time (a local date-time), and again every repeat
// interval when it has one.
struct LocalNotification {
    std::string title;
    std::string text;
    engine::DateTime fireTime;
    std::optional<double> repeatIntervalSeconds;
    std::string largeIcon;
};

// The phone's local-notification facility of this app. Calls on the main thread; a call that fails
// throws std::runtime_error naming what failed.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void CancelAllNotifications() = 0;
    virtual void RegisterChannelGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace platform
