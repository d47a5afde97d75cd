/*
 * Finds one accelerometer through SDL, keeps it open and reads it on demand. Open prefers a
 * standalone sensor and tries controllers only without one, so at most one of the two handles is
 * set. started_ records whether SDL's subsystems came up: without them no search is made and none
 * are shut down.
 */
#include "engine/sdl/SdlAccelerometer.h"

#include <string>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_SENSOR | SDL_INIT_GAMECONTROLLER;
}  // namespace

SdlAccelerometer::SdlAccelerometer() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Debug::LogWarning(std::string("No sensors or game controllers: the accelerometer reads a steady 1 g: ") + SDL_GetError());
        return;
    }
    started_ = true;
    Open();
}

SdlAccelerometer::~SdlAccelerometer() {
    // The handles belong to the subsystems, so they are closed before those are quit.
    Close();
    if (started_) SDL_QuitSubSystem(kSubsystems);
}

void SdlAccelerometer::Open() {
    // A sensor that fails to open leaves sensor_ null, and the search goes on to the next.
    for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
    if (sensor_) {
        Debug::Log(std::string("[Accelerometer] ") + SDL_SensorGetName(sensor_));
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        // SDL leaves a controller's sensors off until they are enabled, so one is kept only if
        // that succeeds; otherwise it is closed again to balance the opening.
        if (controller && SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL) &&
            SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE) == 0) {
            controller_ = controller;
            Debug::Log(std::string("[Accelerometer] ") + SDL_GameControllerName(controller));
        } else if (controller) {
            SDL_GameControllerClose(controller);
        }
    }
}

void SdlAccelerometer::Close() {
    if (sensor_) SDL_SensorClose(sensor_);
    if (controller_) SDL_GameControllerClose(controller_);
    sensor_ = nullptr;
    controller_ = nullptr;
}

void SdlAccelerometer::DeviceAdded() {
    // A source already open is kept, even when a standalone sensor turns up after a controller.
    if (started_ && !sensor_ && !controller_) Open();
}

std::optional<Vector3> SdlAccelerometer::Read() {
    float data[3] = {0, 0, 0};
    // A failed read falls through to the next source and at last to nullopt.
    if (sensor_ && SDL_SensorGetData(sensor_, data, 3) == 0) return ToG(data);
    if (controller_ && SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_ACCEL, data, 3) == 0) return ToG(data);
    return std::nullopt;
}

// Divides by standard gravity, so 9.80665 on an axis becomes 1.
Vector3 SdlAccelerometer::ToG(const float metresPerSecondSquared[3]) {
    return {metresPerSecondSquared[0] / SDL_STANDARD_GRAVITY, metresPerSecondSquared[1] / SDL_STANDARD_GRAVITY,
            metresPerSecondSquared[2] / SDL_STANDARD_GRAVITY};
}

}  // namespace engine
