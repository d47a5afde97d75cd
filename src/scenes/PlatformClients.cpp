#include "scenes/PlatformClients.h"

#include "engine/Application.h"

namespace scenes {

std::unique_ptr<platform::IGameServices> MakeGameServices(platform::DesktopGameServicesConfig config) {
    config.file = std::filesystem::path(engine::Application::persistentDataPath()) / "game-services.json";
    return std::make_unique<platform::DesktopGameServices>(std::move(config));
}

}  // namespace scenes
