#pragma once

#include <memory>

#include "platform/AdsSdk.h"
#include "platform/GameServices.h"
#include "progression/AndroidLeaderboard.h"
#include "services/AdsController.h"

namespace engine {
class Settings;
}

// The desktop stand-ins of the phone's facilities and the values they are set up with, from the
// settings.
namespace scenes {

AdsController::Config AdsConfig(const engine::Settings& settings);
std::unique_ptr<platform::IAdsSdk> MakeAdsSdk(const engine::Settings& settings);
LeaderboardIds GameServicesLeaderboardIds(const engine::Settings& settings);
std::unique_ptr<platform::IGameServices> MakeGameServices(const engine::Settings& settings);

}  // namespace scenes
