#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Analytics.h"
#include "platform/CallbackQueue.h"

namespace platform {

// Posts events with libcurl from a worker thread: each post is a JSON body
// {"session_id":..,"events":[{"event_type":..,"time":..}, ...]} holding every event queued since the
// last one, with the key in the "X-Api-Key" header. Posts are not retried.
class DesktopProductAnalytics final : public IProductAnalytics {
public:
    // How long quitting waits for the endpoint.
    static constexpr std::chrono::milliseconds kQuitWait{1000};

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
    void Drain() override;

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    // Nothing when quitting's wait ran out before the post finished.
    std::optional<AnalyticsStatus> Post(void* curl, const std::deque<AnalyticsEvent>& batch);
    // How long quitting still waits; nothing while the game runs.
    std::optional<Clock::duration> QuitWaitLeft();
    void Report(AnalyticsStatus status, size_t count);

    std::string endpoint;
    std::string apiKey;  // never logged
    bool logging = false;
    bool sessionEvents = false;
    bool initialized = false;
    bool enabled = false;
    long long sessionId = -1;
    FailureHandler onFailure;

    std::mutex mutex;  // guards pending, stopping and quitDeadline
    std::condition_variable wake;
    std::deque<AnalyticsEvent> pending;
    bool stopping = false;
    Clock::time_point quitDeadline;
    void* multi = nullptr;  // the worker's transfers, which quitting wakes
    std::vector<std::string> dropped;  // written by the worker, read once it has ended
    std::thread worker;
    CallbackQueue toMainThread;
};

}  // namespace platform
