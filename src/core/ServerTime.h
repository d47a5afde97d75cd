#pragma once

#include "core/Module.h"
#include "core/PlayerData.h"

// The game's one source of "now": the device's local time, or a fixed date for testing.
class ServerTime : public TraventCore::ModuleInstance<ServerTime> {
public:
    ServerTime() = default;
    ServerTime(bool isUsingCustomDate, SerializableDateTime customDate)
        : isUsingCustomDate(isUsingCustomDate), customDate(customDate) {}

    void Init() override;
    // Read afresh at every call.
    engine::DateTime GetDate();

private:
    bool isUsingCustomDate = false;
    SerializableDateTime customDate;
    SerializableDateTime date;
};
