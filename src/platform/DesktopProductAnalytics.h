#pragma once

#include <chrono>
#include <string>

#include "platform/Analytics.h"
#include "platform/HttpPoster.h"

namespace platform {

// Posts each event with libcurl from a worker thread, as a JSON body
// {"session_id":..,"events":[{"event_type":..,"time":..}]} with the key in the "X-Api-Key" header.
// Posts are not retried.
class DesktopProductAnalytics final : public IProductAnalytics {
public:
    // How long quitting waits for the endpoint.
    static constexpr std::chrono::milliseconds kQuitWait = HttpPoster::kQuitWait;

    DesktopProductAnalytics() = default;
    // Sends what is still queued (the session end too) within kQuitWait, then stops the worker;
    // what the endpoint has not confirmed by then is dropped, and a warning names it.
    ~DesktopProductAnalytics() override;

    DesktopProductAnalytics(const DesktopProductAnalytics&) = delete;
    DesktopProductAnalytics& operator=(const DesktopProductAnalytics&) = delete;

    // The settings below are read by Initialize; later changes have no effect.
    void SetServerUrl(const std::string& endpoint) override;
    void EnableLogging(bool enabled) override;
    void TrackSessionEvents(bool enabled) override;
    AnalyticsStatus Initialize(const std::string& apiKey) override;
    bool IsEnabled() const override { return enabled; }
    void LogEvent(const std::string& name) override;
    void SetFailureHandler(FailureHandler handler) override;
    void Drain() override { poster.Drain(); }

private:
    std::string endpoint;
    std::string apiKey;  // never logged
    bool logging = false;
    bool sessionEvents = false;
    bool initialized = false;
    bool enabled = false;
    long long sessionId = -1;
    FailureHandler onFailure;
    HttpPoster poster;
};

}  // namespace platform
