/*
 * Scripted analytics services that record what they are given and return the results a test has
 * set. Failures and the dependency check are held back until Drain, which calls the handler or
 * continuation directly.
 */
#include "support/AnalyticsFakes.h"

namespace platform {

AnalyticsStatus FakeProductAnalytics::Initialize(const std::string& apiKey) {
    initializedWithKey = apiKey;
    return initializeResult;
}

bool FakeProductAnalytics::IsEnabled() const {
    return initializedWithKey && !initializedWithKey->empty() && initializeResult.ok;
}

void FakeProductAnalytics::Drain() {
    ++drains;
    // Emptied before the handlers run, so an error queued by a handler waits for the next Drain.
    auto failures = std::move(scriptedFailures);
    scriptedFailures.clear();
    for (const auto& error : failures)
        if (onFailure) onFailure(error);
}

AnalyticsStatus FakeMobileAnalytics::Activate(const MobileAnalyticsConfig& config) {
    activatedWith = config;
    return activateResult;
}

AnalyticsStatus FakeMobileAnalytics::SendEventsBuffer() {
    ++sends;
    return sendResult;
}

void FakeAppPlatform::CheckAndFixDependenciesAsync(Continuation continuation) {
    checkStarted = true;
    pendingCheck = std::move(continuation);
}

void FakeAppPlatform::CompleteCheck(DependencyStatus status) { completedWith = status; }

AnalyticsStatus FakeAppPlatform::LogEvent(const std::string& name) {
    events.push_back(name);
    return logResult;
}

void FakeAppPlatform::Drain() {
    // Needs both the started check and its status, whichever came first.
    if (!completedWith || !pendingCheck) return;
    DependencyStatus status = *completedWith;
    completedWith.reset();
    // Cleared before the call, so a continuation may start a new check without losing it.
    auto continuation = std::move(pendingCheck);
    pendingCheck = nullptr;
    continuation(status);
}

}  // namespace platform
