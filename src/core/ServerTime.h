#pragma once

#include <functional>

#include "core/Module.h"
#include "core/PlayerData.h"

// The game's one source of "now": the device's local time, or a fixed date for testing.
class ServerTime : public TraventCore::ModuleInstance<ServerTime> {
public:
    // The device's local clock, unless a test gives another.
    using Clock = std::function<engine::DateTime()>;

    ServerTime() = default;
    ServerTime(bool isUsingCustomDate, SerializableDateTime customDate, Clock deviceClock = engine::DateTime::Now)
        : isUsingCustomDate(isUsingCustomDate), customDate(customDate), deviceClock(std::move(deviceClock)) {}

    void Init() override;
    // Read afresh at every call.
    engine::DateTime GetDate();

private:
    bool isUsingCustomDate = false;
    SerializableDateTime customDate;
    Clock deviceClock = engine::DateTime::Now;
    SerializableDateTime date;
};
