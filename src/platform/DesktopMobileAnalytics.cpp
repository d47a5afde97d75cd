/*
 * Collects events in a bounded buffer and appends them to the file on SendEventsBuffer; nothing is
 * recorded until Activate has been given a key with statistics sending on.
 */
#include "platform/DesktopMobileAnalytics.h"

#include "engine/Log.h"

namespace platform {

DesktopMobileAnalytics::DesktopMobileAnalytics(std::filesystem::path file) : eventsFile(std::move(file)) {}

AnalyticsStatus DesktopMobileAnalytics::Activate(const MobileAnalyticsConfig& config) {
    if (activated) return AnalyticsStatus::Failed("mobile analytics is already activated");
    // Set before the key is looked at, so a call without a key also uses up the one activation.
    activated = true;
    if (config.apiKey.empty()) {
        engine::Debug::Log("[Mobile Analytics] No API key set: mobile analytics is off");
        return AnalyticsStatus::Ok();
    }
    recording = config.statisticsSending;
    return AnalyticsStatus::Ok();
}

void DesktopMobileAnalytics::ReportEvent(const std::string& name) {
    if (!recording) return;
    // When full, the oldest event makes room: the 1001st pushes out the first.
    if (buffer.size() == kBufferLimit) buffer.pop_front();
    buffer.push_back(AnalyticsEvent::Now(name));
}

AnalyticsStatus DesktopMobileAnalytics::SendEventsBuffer() {
    if (buffer.empty()) return AnalyticsStatus::Ok();
    AnalyticsStatus status = AppendEventLines(eventsFile, {buffer.begin(), buffer.end()});
    // After a failed write the events stay buffered for the next attempt.
    if (status) buffer.clear();
    return status;
}

}  // namespace platform
