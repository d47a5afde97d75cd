#pragma once

#include <memory>
#include <string>

#include "core/Module.h"
#include "platform/Analytics.h"

// Sends analytics events by name to the three analytics clients; never waits for a service.
class MetricsController : public TraventCore::ModuleInstance<MetricsController> {
public:
    struct Clients {
        std::unique_ptr<platform::IProductAnalytics> product;
        std::unique_ptr<platform::IMobileAnalytics> mobile;
        std::unique_ptr<platform::IAppPlatform> appPlatform;
    };
    // Configuration, from the settings; never logged.
    struct Keys {
        std::string productAnalyticsEndpoint;
        std::string productAnalyticsApiKey;
        std::string mobileAnalyticsKey;
    };

    MetricsController(Clients clients, Keys keys);

    std::string mobileAnalyticsKey;

    void Init() override;
    // Reaches every client that started; the app-platform one only once its check succeeded.
    void Send(const std::string& metricID);

protected:
    // The clients' answers reach the main thread here.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool InitHttpAnalytics();
    bool ActivateMobileAnalytics(bool firstLaunch);
    void StartAppPlatformCheck();
    void FlushMobileBuffer();

    Clients clients;
    std::string productAnalyticsEndpoint;
    std::string productAnalyticsApiKey;
    platform::IProductAnalytics* httpAnalytics = nullptr;
    platform::IAppPlatform* app = nullptr;
    bool isAppAnalyticsReady = false;
    bool isMobileAnalyticsStarted = false;
};

// Lets an editor-wired control send a configured event.
class MetricSender : public engine::Component {
public:
    std::string metricID;

    // Nothing for an empty name.
    void Send();
    void Set(std::string newMetricID) { metricID = std::move(newMetricID); }
};
