#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Module.h"
#include "engine/DateTime.h"
#include "platform/LocalNotifications.h"

// Schedules the game's local reminders once per launch: four in the morning, three in the evening and
// a daily one for the wheel of fortune, all repeating, after cancelling whatever an earlier launch left.
class NotificationsController : public TraventCore::ModuleInstance<NotificationsController> {
public:
    struct Notification {
        std::string title;
        std::string text;
        Notification(std::string title, std::string text) : title(std::move(title)), text(std::move(text)) {}
    };
    // The device's local clock, unless a test gives another.
    using Clock = std::function<engine::DateTime()>;

    explicit NotificationsController(std::unique_ptr<platform::ILocalNotifications> notifications,
                                     Clock deviceClock = engine::DateTime::Now);

    // Reports itself started also when the facility failed, which is logged.
    void Init() override;
    void AndroidInit();
    void SetupNotificationChannel();
    // Fire time: the device's local date of this schedule at 00:00, plus `addDays`, plus `addHours`.
    void SetupNotification(const std::string& title, const std::string& text, int addDays, int addHours);
    void SetupNotificationDaily(const std::string& title, const std::string& text, int addDays, int addHours);
    void TestNotification(const std::string& str);

    std::vector<Notification> allNotifications;

private:
    void Schedule(const std::string& title, const std::string& text, engine::DateTime fireTime, std::optional<double> repeatSeconds);
    engine::DateTime FireTime(int addDays, int addHours) const;

    std::unique_ptr<platform::ILocalNotifications> notifications;
    Clock deviceClock;
    // The device's date read once for the whole schedule: readings on both sides of midnight would
    // put two reminders on one evening and none on another.
    engine::DateTime today;
};
