/*
 * Collects settings until Initialize, which checks them, starts the HTTP worker and turns events
 * on. From then on each LogEvent call becomes one POST with a single-event JSON body, and its
 * outcome comes back through Drain on the main thread, as an optional log line or a failure
 * report. Until Initialize has succeeded with both a key and an endpoint, events are silently
 * ignored.
 */
#include "platform/DesktopProductAnalytics.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Log.h"

namespace platform {

namespace {

constexpr std::chrono::milliseconds kConnectTimeout{5000};
constexpr std::chrono::milliseconds kRequestTimeout{10000};

// A key that could end a header line would let it write headers of its own.
bool FitsInAHeader(const std::string& value) {
    // Accepts space to tilde. Bytes of 0x80 and up fail whether char is signed (negative, below
    // 0x20) or unsigned (not below 0x7f).
    return std::ranges::all_of(value, [](char c) { return c >= 0x20 && c < 0x7f; });
}

}  // namespace

DesktopProductAnalytics::~DesktopProductAnalytics() {
    if (!enabled) return;
    // Queued before Stop, so the session end shares the quit wait with the events already in the
    // queue.
    if (sessionEvents) LogEvent("session_end");
    std::vector<std::string> dropped = poster.Stop();
    if (dropped.empty()) return;
    std::string names;
    for (const std::string& name : dropped) names += (names.empty() ? "" : ", ") + name;
    engine::Debug::LogWarning(engine::Format("[Product Analytics] {0} events dropped at quit, the endpoint did not confirm them within {1} ms: {2}",
                                             dropped.size(), kQuitWait.count(), names));
}

void DesktopProductAnalytics::SetServerUrl(const std::string& url) {
    if (!initialized) endpoint = url;
}

void DesktopProductAnalytics::EnableLogging(bool isEnabled) {
    if (!initialized) logging = isEnabled;
}

void DesktopProductAnalytics::TrackSessionEvents(bool isEnabled) {
    if (!initialized) sessionEvents = isEnabled;
}

AnalyticsStatus DesktopProductAnalytics::Initialize(const std::string& key) {
    if (initialized) return AnalyticsStatus::Failed("product analytics is already initialized");
    // Set before the checks, so the first call is final even when it fails: a second call is
    // refused and the setters no longer do anything.
    initialized = true;
    if (key.empty()) {
        engine::Debug::Log("[Product Analytics] No API key set: product analytics is off");
        // Being off for want of a key or an endpoint is no failure; callers tell it from a running
        // service through IsEnabled.
        return AnalyticsStatus::Ok();
    }
    if (endpoint.empty()) {
        engine::Debug::Log("[Product Analytics] No endpoint set: product analytics is off");
        return AnalyticsStatus::Ok();
    }
    // Neither value is quoted in these messages: either may carry a secret.
    if (!endpoint.starts_with("http://") && !endpoint.starts_with("https://"))
        return AnalyticsStatus::Failed("the product-analytics endpoint is not an http or https address");
    if (!FitsInAHeader(key))
        return AnalyticsStatus::Failed("the product-analytics API key holds characters an HTTP header cannot carry");
    // The worker has to run before enabled is set, because LogEvent queues without checking for
    // it.
    if (std::string error; !poster.Start(error)) return AnalyticsStatus::Failed("product analytics: " + error);

    apiKey = key;
    // The start time in milliseconds serves as the session's id, and every event of the run
    // repeats it. The event made here is used for its time alone.
    sessionId = AnalyticsEvent::Now("").timeMs;
    // Must come before the session_start event, which LogEvent would otherwise discard.
    enabled = true;
    if (logging) engine::Debug::Log("[Product Analytics] Started");
    if (sessionEvents) LogEvent("session_start");
    return AnalyticsStatus::Ok();
}

void DesktopProductAnalytics::LogEvent(const std::string& name) {
    if (!enabled) return;
    HttpPost post;
    post.url = endpoint;
    post.headers = {"Content-Type: application/json", "X-Api-Key: " + apiKey};
    post.body = "{\"session_id\":" + std::to_string(sessionId) + ",\"events\":[" + AnalyticsEvent::Now(name).ToJson() + "]}";
    post.connectTimeout = kConnectTimeout;
    post.timeout = kRequestTimeout;
    post.what = name;
    // Capturing this relies on poster being a member: answers not drained before it stops are
    // never delivered.
    poster.Post(std::move(post), [this, name](const HttpAnswer& answer) {
        // Only 2xx counts as sent. HttpPoster does not turn on redirects, so a 302 is reported as
        // a failure just like a 500.
        if (answer.answered && answer.status >= 200 && answer.status < 300) {
            if (logging) engine::Debug::Log("[Product Analytics] Sent " + name);
            return;
        }
        std::string error = "posting " + name + " failed: " +
                            (answer.answered ? engine::Format("the server answered HTTP {0}", answer.status) : answer.error);
        // A handler replaces the warning; a failure is never reported through both.
        if (onFailure)
            onFailure(error);
        else
            engine::Debug::LogWarning("[Product Analytics] " + error);
    });
}

void DesktopProductAnalytics::SetFailureHandler(FailureHandler handler) { onFailure = std::move(handler); }

}  // namespace platform
