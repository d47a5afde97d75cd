#pragma once

#include <memory>

#include "platform/DesktopGameServices.h"

namespace scenes {

// The desktop game-services client, keeping its scores in the player's data folder.
std::unique_ptr<platform::IGameServices> MakeGameServices(platform::DesktopGameServicesConfig config);

}  // namespace scenes
