#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace platform {

// Scripted stand-ins for tests: set the results they should give, read what they were asked.

class FakeProductAnalytics final : public IProductAnalytics {
public:
    AnalyticsStatus initializeResult;

    std::string serverUrl;
    bool logging = false;
    bool sessionEvents = false;
    std::optional<std::string> initializedWithKey;
    std::vector<std::string> events;
    int drains = 0;

    void SetServerUrl(const std::string& endpoint) override { serverUrl = endpoint; }
    void EnableLogging(bool enabled) override { logging = enabled; }
    void TrackSessionEvents(bool enabled) override { sessionEvents = enabled; }
    AnalyticsStatus Initialize(const std::string& apiKey) override;
    bool IsEnabled() const override;
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void SetFailureHandler(FailureHandler handler) override { onFailure = std::move(handler); }
    void Drain() override;

    // The next Drain hands this error to the failure handler, as a failed post would.
    void FailNextPost(std::string error) { scriptedFailures.push_back(std::move(error)); }

private:
    FailureHandler onFailure;
    std::vector<std::string> scriptedFailures;
};

class FakeMobileAnalytics final : public IMobileAnalytics {
public:
    AnalyticsStatus activateResult;
    AnalyticsStatus sendResult;

    std::optional<MobileAnalyticsConfig> activatedWith;
    std::vector<std::string> events;
    int sends = 0;

    AnalyticsStatus Activate(const MobileAnalyticsConfig& config) override;
    void ReportEvent(const std::string& name) override { events.push_back(name); }
    AnalyticsStatus SendEventsBuffer() override;
};

// The check never ends by itself: CompleteCheck ends it, and its continuation runs at the next Drain.
class FakeAppPlatform final : public IAppPlatform {
public:
    AnalyticsStatus logResult;

    bool checkStarted = false;
    std::vector<std::string> events;

    void CheckAndFixDependenciesAsync(Continuation continuation) override;
    AnalyticsStatus LogEvent(const std::string& name) override;
    void Drain() override;

    void CompleteCheck(DependencyStatus status);

private:
    Continuation pendingCheck;
    std::optional<DependencyStatus> completedWith;
};

}  // namespace platform
