#pragma once

namespace engine {

// Hands the device's URL handler and the game controllers' rumble to SDL, for a game in a window.
void UseSdlDevice();

}  // namespace engine
