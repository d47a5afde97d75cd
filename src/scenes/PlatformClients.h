#pragma once

#include <memory>

#include "platform/DesktopGameServices.h"
#include "platform/LocalNotifications.h"
#include "platform/Permissions.h"

namespace scenes {

// The desktop game-services client, keeping its scores in the player's data folder.
std::unique_ptr<platform::IGameServices> MakeGameServices(platform::DesktopGameServicesConfig config);
// The desktop notification schedule and permission answers, kept in the player's data folder.
std::unique_ptr<platform::ILocalNotifications> MakeLocalNotifications();
std::unique_ptr<platform::IPermissions> MakePermissions();

}  // namespace scenes
