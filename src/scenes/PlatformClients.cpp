/*
 * Hands out the desktop implementations of three platform interfaces, each object made anew on
 * every call, owned by the caller and given its own JSON file under the persistent data path.
 */
#include "scenes/PlatformClients.h"

#include "engine/Application.h"
#include "platform/DesktopLocalNotifications.h"
#include "platform/DesktopPermissions.h"

namespace scenes {

std::unique_ptr<platform::IGameServices> MakeGameServices(platform::DesktopGameServicesConfig config) {
    // Replaces whatever path the caller left in config.file; the other fields go on as they were
    // passed in.
    config.file = std::filesystem::path(engine::Application::persistentDataPath()) / "game-services.json";
    return std::make_unique<platform::DesktopGameServices>(std::move(config));
}

std::unique_ptr<platform::ILocalNotifications> MakeLocalNotifications() {
    return std::make_unique<platform::DesktopLocalNotifications>(std::filesystem::path(engine::Application::persistentDataPath()) /
                                                                  "notifications.json");
}

std::unique_ptr<platform::IPermissions> MakePermissions() {
    return std::make_unique<platform::DesktopPermissions>(std::filesystem::path(engine::Application::persistentDataPath()) /
                                                           "permissions.json");
}

}  // namespace scenes
