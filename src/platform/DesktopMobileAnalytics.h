#pragma once

#include <deque>
#include <filesystem>

#include "platform/Analytics.h"

namespace platform {

// Keeps reported events in memory and appends them as JSON lines to a file when the buffer is sent.
// Of the configuration it uses the key and the statistics switch; sessions and crashes are the
// phone service's business.
class DesktopMobileAnalytics final : public IMobileAnalytics {
public:
    // At most this many events wait; past it the oldest are dropped.
    static constexpr size_t kBufferLimit = 1000;

    // `eventsFile` lies in the data folder; the folder must exist when the buffer is sent.
    explicit DesktopMobileAnalytics(std::filesystem::path eventsFile);

    AnalyticsStatus Activate(const MobileAnalyticsConfig& config) override;
    // Ignored while the client is off or statistics sending is switched off.
    void ReportEvent(const std::string& name) override;
    AnalyticsStatus SendEventsBuffer() override;

    size_t BufferedCount() const { return buffer.size(); }

private:
    std::filesystem::path eventsFile;
    bool activated = false;
    bool recording = false;
    std::deque<AnalyticsEvent> buffer;
};

}  // namespace platform
