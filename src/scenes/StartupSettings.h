#pragma once

#include <string>

#include "core/MetricsController.h"
#include "engine/DateTime.h"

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

    // Throws SettingsError naming the file, the key and the type it should have.
    static StartupSettings Read(const engine::Settings& settings);
};

}  // namespace scenes
