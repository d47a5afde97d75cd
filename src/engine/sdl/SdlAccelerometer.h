#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Math.h"

namespace engine {

// The phone's accelerometer on a desktop: the machine's own, else the first game controller's
// that has one, read in g. Without either it reads nothing and the game sees a steady 1 g.
class SdlAccelerometer {
public:
    SdlAccelerometer();
    ~SdlAccelerometer();
    SdlAccelerometer(const SdlAccelerometer&) = delete;
    SdlAccelerometer& operator=(const SdlAccelerometer&) = delete;

    std::optional<Vector3> Read();
    // A controller was plugged in: looks again while no source is open.
    void DeviceAdded();

    // SDL's readings are in m/s²; the game's in g.
    static Vector3 ToG(const float metresPerSecondSquared[3]);

private:
    void Open();
    void Close();

    bool started_ = false;
    SDL_Sensor* sensor_ = nullptr;
    SDL_GameController* controller_ = nullptr;
};

}  // namespace engine
