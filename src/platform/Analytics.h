#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// What a client call came to: done, or why not. Clients never throw; the caller logs a failure.
struct AnalyticsStatus {
    bool ok = true;
    std::string error;

    static AnalyticsStatus Ok() { return {}; }
    static AnalyticsStatus Failed(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// One event as the clients record and send it.
struct AnalyticsEvent {
    std::string name;
    long long timeMs = 0;  // wall clock, milliseconds since 1970 UTC

    static AnalyticsEvent Now(std::string name);
    // {"event_type":name,"time":timeMs}
    std::string ToJson() const;
};

// Appends one JSON line per event to `file`; the folder must exist.
AnalyticsStatus AppendEventLines(const std::filesystem::path& file, const std::vector<AnalyticsEvent>& events);

// The product-analytics service, reached over HTTP. Configure, then Initialize once.
class IProductAnalytics {
public:
    using FailureHandler = std::function<void(const std::string& error)>;

    virtual ~IProductAnalytics() = default;

    virtual void SetServerUrl(const std::string& endpoint) = 0;
    // The client's own lines about what it sent.
    virtual void EnableLogging(bool enabled) = 0;
    // A "session_start" event at Initialize and a "session_end" event when the client is destroyed.
    virtual void TrackSessionEvents(bool enabled) = 0;
    // An empty key or endpoint leaves the client off, which it says once; that is not a failure.
    virtual AnalyticsStatus Initialize(const std::string& apiKey) = 0;
    virtual bool IsEnabled() const = 0;
    // Queues the event for sending; ignored while the client is off.
    virtual void LogEvent(const std::string& name) = 0;
    // Receives, on the main thread, every post that failed; without a handler failures are logged as warnings.
    virtual void SetFailureHandler(FailureHandler handler) = 0;
    // The frame loop calls it once per frame on the main thread.
    virtual void Drain() = 0;
};

struct MobileAnalyticsConfig {
    std::string apiKey;
    int sessionTimeout = 10;  // seconds in the background before a new session starts
    bool crashReporting = false;
    bool statisticsSending = true;
    bool firstActivationAsUpdate = false;  // false: this install counts as new
};

// The mobile-analytics service: events wait in a buffer until it is sent.
class IMobileAnalytics {
public:
    virtual ~IMobileAnalytics() = default;

    // An empty key leaves the client off, which it says once; that is not a failure.
    virtual AnalyticsStatus Activate(const MobileAnalyticsConfig& config) = 0;
    virtual void ReportEvent(const std::string& name) = 0;
    // Sends the buffered events now; after a failure they stay buffered for the next call.
    virtual AnalyticsStatus SendEventsBuffer() = 0;
};

enum class DependencyStatus { Available, UnavailableMissing, UnavailablePermission, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

// The app-platform analytics service, usable once its dependency check has found it Available.
class IAppPlatform {
public:
    using Continuation = std::function<void(DependencyStatus status)>;

    virtual ~IAppPlatform() = default;

    // Checks (and where it can, fixes) the dependencies off the main thread; `continuation` runs on
    // the main thread from Drain.
    virtual void CheckAndFixDependenciesAsync(Continuation continuation) = 0;
    // Fails until a check has found the dependencies Available.
    virtual AnalyticsStatus LogEvent(const std::string& name) = 0;
    // The frame loop calls it once per frame on the main thread.
    virtual void Drain() = 0;
};

}  // namespace platform
