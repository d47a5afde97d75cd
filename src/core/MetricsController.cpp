/*
 * Starts three analytics clients as a chain and passes named events to those that are ready. The
 * product client comes first, the mobile one only if that succeeded, and the app-platform check
 * only after both. Each success leaves a mark, a pointer or a flag, that Send tests before using
 * the client. The app-platform answer arrives later through a continuation, while Update drains
 * two of the clients every frame and the mobile buffer is sent on pause and quit.
 */
#include "core/MetricsController.h"

#include "core/DataStorage.h"

namespace {
void Warn(const std::string& what, const platform::AnalyticsStatus& status) {
    engine::Debug::LogWarning("[Metrics] " + what + " failed: " + status.error);
}
}  // namespace

MetricsController::MetricsController(Clients clients, Keys keys)
    : mobileAnalyticsKey(std::move(keys.mobileAnalyticsKey)),
      clients(std::move(clients)),
      productAnalyticsEndpoint(std::move(keys.productAnalyticsEndpoint)),
      productAnalyticsApiKey(std::move(keys.productAnalyticsApiKey)) {}

void MetricsController::Init() {
    // A failing step is reported and skips the steps after it; start-up goes on regardless.
    try {
        if (InitHttpAnalytics()) {
            ::PlayerData& record = DataStorage::Instance().PlayerData;
            // Copied before the flag is cleared, because the activation below still needs the old
            // value. The flag is cleared only after the product client has started, so a launch
            // where that fails leaves it set for the next one.
            bool firstLaunch = record.isFirstLaunchMetrics;
            if (firstLaunch) {
                record.isFirstLaunchMetrics = false;
                DataStorage::Instance().SaveData();
            }
            if (ActivateMobileAnalytics(firstLaunch)) StartAppPlatformCheck();
        }
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("[Metrics] Starting the analytics failed: ") + e.what());
    }
    MarkAsInitialized();
}

bool MetricsController::InitHttpAnalytics() {
    platform::IProductAnalytics& client = *clients.product;
    client.SetServerUrl(productAnalyticsEndpoint);
    client.EnableLogging(true);
    client.TrackSessionEvents(true);
    platform::AnalyticsStatus status = client.Initialize(productAnalyticsApiKey);
    if (!status) {
        Warn("Starting the product analytics", status);
        return false;
    }
    // Set only after a successful start, so a null pointer tells Send to leave this client out.
    httpAnalytics = &client;
    return true;
}

bool MetricsController::ActivateMobileAnalytics(bool firstLaunch) {
    platform::MobileAnalyticsConfig config;
    config.apiKey = mobileAnalyticsKey;
    config.sessionTimeout = 20;
    config.crashReporting = true;
    config.statisticsSending = true;
    // False on the first launch and true on later ones, so an existing player's activation is not
    // taken for a new install.
    config.firstActivationAsUpdate = !firstLaunch;
    platform::AnalyticsStatus status = clients.mobile->Activate(config);
    if (!status) {
        Warn("Activating the mobile analytics", status);
        return false;
    }
    isMobileAnalyticsStarted = true;
    return true;
}

void MetricsController::StartAppPlatformCheck() {
    platform::IAppPlatform* client = clients.appPlatform.get();
    // The client is owned here and drops the continuation when destroyed, so `this` outlives it.
    client->CheckAndFixDependenciesAsync([this, client](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) {
            // The pointer and the flag are set together, which is why Send can use app without a
            // null check once the flag is true.
            app = client;
            isAppAnalyticsReady = true;
        } else {
            engine::Debug::LogError(std::string("[Metrics] Could not resolve all app-platform analytics dependencies: ") +
                                    platform::DependencyStatusName(status));
        }
    });
}

// Nothing is queued here: an event sent before a client is ready is not passed to that client
// later. If the product client failed to start, the chain stopped there and an event is only
// written to the log.
void MetricsController::Send(const std::string& metricID) {
    engine::Debug::Log("[Metrics] Sending " + metricID);
    if (isMobileAnalyticsStarted) clients.mobile->ReportEvent(metricID);
    if (httpAnalytics) httpAnalytics->LogEvent(metricID);
    if (isAppAnalyticsReady) {
        platform::AnalyticsStatus status = app->LogEvent(metricID);
        if (!status) Warn("Logging \"" + metricID + "\" with the app-platform analytics", status);
    }
}

// Runs whether or not the clients started, so both must be non-null from construction on.
void MetricsController::Update() {
    clients.product->Drain();
    clients.appPlatform->Drain();
}

// Returns early when activation failed or was never tried, so a pause or quit before Init is
// harmless.
void MetricsController::FlushMobileBuffer() {
    if (!isMobileAnalyticsStarted) return;
    platform::AnalyticsStatus status = clients.mobile->SendEventsBuffer();
    if (!status) Warn("Sending the mobile analytics buffer", status);
}

// The flag is ignored, so the buffer is sent whichever way the pause state changes.
void MetricsController::OnApplicationPause(bool) { FlushMobileBuffer(); }

void MetricsController::OnApplicationQuit() { FlushMobileBuffer(); }

void MetricSender::Send() {
    if (!metricID.empty()) MetricsController::Instance().Send(metricID);
}
