/*
 * Finds one accelerometer when constructed, keeps it open for the object's lifetime and turns its
 * readings into g. A built-in sensor is preferred over a game controller's, and reading falls back
 * to a fixed resting value when neither delivers data.
 */
#include "engine/sdl/SdlMotionSensor.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/MotionInput.h"

namespace engine {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_SENSOR | SDL_INIT_GAMECONTROLLER;

SDL_Sensor* OpenAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        // A sensor that fails to open is skipped and the search goes on.
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) return sensor;
    }
    return nullptr;
}

SDL_GameController* OpenControllerWithAccelerometer() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        // Controller sensors start switched off, so having one is not enough: it must be enabled
        // before it delivers data.
        if (SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL) &&
            SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE) == 0)
            return controller;
        SDL_GameControllerClose(controller);
    }
    return nullptr;
}
}  // namespace

SdlMotionSensor::SdlMotionSensor() {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Debug::LogWarning(std::string("No motion sensors, the device reads as lying still: ") + SDL_GetError());
        return;
    }
    started_ = true;
    sensor_ = OpenAccelerometer();
    if (!sensor_) controller_ = OpenControllerWithAccelerometer();
    if (sensor_)
        Debug::Log(Format("Accelerometer: {0}", SDL_SensorGetName(sensor_)));
    else if (controller_)
        Debug::Log(Format("Accelerometer of the game controller {0}", SDL_GameControllerName(controller_)));
}

SdlMotionSensor::~SdlMotionSensor() {
    // Devices are closed before their subsystems quit. The quit must match a successful start,
    // because SDL counts both.
    if (sensor_) SDL_SensorClose(sensor_);
    if (controller_) SDL_GameControllerClose(controller_);
    if (started_) SDL_QuitSubSystem(kSubsystems);
}

Vector3 SdlMotionSensor::Read() const {
    float data[3];
    bool read = (sensor_ && SDL_SensorGetData(sensor_, data, 3) == 0) ||
                (controller_ && SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_ACCEL, data, 3) == 0);
    if (!read) return MotionInput::kAtRest;
    // SDL reports metres per second squared: 9.80665 becomes 1, -4.903325 becomes -0.5.
    return Vector3{data[0], data[1], data[2]} * (1.0f / SDL_STANDARD_GRAVITY);
}

}  // namespace engine
