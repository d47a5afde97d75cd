#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Analytics.h"
#include "platform/CallbackQueue.h"

namespace platform {

// Posts events with libcurl from a worker thread: each post is a JSON body
// {"session_id":..,"events":[{"event_type":..,"time":..}, ...]} holding every event queued since the
// last one, with the key in the "X-Api-Key" header. Posts are not retried.
class DesktopProductAnalytics final : public IProductAnalytics {
public:
    DesktopProductAnalytics() = default;
    // Sends what is still queued (the session end too), then stops the worker.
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
    void Drain() override;

private:
    void Run();
    AnalyticsStatus Post(void* curl, const std::deque<AnalyticsEvent>& batch) const;
    void Report(AnalyticsStatus status, size_t count);

    std::string endpoint;
    std::string apiKey;  // never logged
    bool logging = false;
    bool sessionEvents = false;
    bool initialized = false;
    bool enabled = false;
    long long sessionId = -1;
    FailureHandler onFailure;

    std::mutex mutex;  // guards pending and stopping
    std::condition_variable wake;
    std::deque<AnalyticsEvent> pending;
    bool stopping = false;
    std::thread worker;
    CallbackQueue toMainThread;
};

}  // namespace platform
