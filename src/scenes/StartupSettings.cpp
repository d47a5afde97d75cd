#include "scenes/StartupSettings.h"

#include "engine/Settings.h"

namespace scenes {

StartupSettings StartupSettings::Read(const engine::Settings& settings) {
    return {settings.GetString("InitializeEngineServices.environment"),
            {settings.GetString("MetricsController.productAnalyticsEndpoint"),
             settings.GetString("MetricsController.productAnalyticsApiKey"),
             settings.GetString("MetricsController.mobileAnalyticsKey")},
            settings.GetBool("ServerTime.isUsingCustomDate"),
            settings.GetDateTime("ServerTime.customDate")};
}

}  // namespace scenes
