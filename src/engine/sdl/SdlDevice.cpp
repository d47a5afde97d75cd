/*
 * Installs two SDL-backed handlers in Device, one opening URLs and one rumbling every connected
 * controller that can. Each reports success as a bool.
 */
#include "engine/sdl/SdlDevice.h"

#include <SDL.h>

#include "engine/Device.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Controllers are looked up anew on each call, so ones plugged in later take part. One that
// accepts is enough for true.
bool RumbleControllers(int milliseconds) {
    bool any = false;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        // Opened once and kept: SDL counts the openings, and closing stops the motors at once.
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!controller) controller = SDL_GameControllerOpen(index);
        // Both motors run at full strength, and SDL stops them after the given time.
        if (controller && SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF, static_cast<Uint32>(milliseconds)) == 0) any = true;
    }
    return any;
}
}  // namespace

void UseSdlDevice() {
    bool controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllers) Debug::LogWarning(Format("No game controllers: {0}", SDL_GetError()));
    // The flag is captured by value because the handler outlives this function.
    Device::SetHandlers({[](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
                         [controllers](int milliseconds) { return controllers && RumbleControllers(milliseconds); }});
}

}  // namespace engine
