#pragma once

#include <string>

#include "core/MetricsController.h"
#include "devtools/WebForms.h"
#include "engine/DateTime.h"
#include "platform/DesktopAdsSdk.h"
#include "platform/DesktopGameServices.h"
#include "platform/DesktopReview.h"
#include "progression/AndroidLeaderboard.h"
#include "services/AdsController.h"

namespace engine {
class Settings;
}

namespace scenes {

// The settings the start-up scene hands to its modules, read and type-checked once at start-up so
// that a mistyped value stops the game before it opens.
struct StartupSettings {
    std::string environment;
    MetricsController::Keys metricsKeys;
    bool isUsingCustomDate = false;
    engine::DateTime customDate;
    AdsController::Config ads;
    platform::DesktopAdsConfig adsSdk;
    LeaderboardIds leaderboardIds;
    // Its file is the data folder's, known when the client is made.
    platform::DesktopGameServicesConfig gameServices;
    WebForms::Endpoints webForms;
    std::string pushAppID;
    std::string storePageAddress;
    platform::DesktopReviewConfig review;

    // Throws SettingsError naming the file, the key and the type it should have.
    static StartupSettings Read(const engine::Settings& settings);
};

}  // namespace scenes
