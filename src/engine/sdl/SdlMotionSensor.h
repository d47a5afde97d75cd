#pragma once

#include <SDL.h>

#include "engine/Math.h"

namespace engine {

// The machine's accelerometer, else the first game controller's that has one, read in g.
class SdlMotionSensor {
public:
    SdlMotionSensor();
    ~SdlMotionSensor();
    SdlMotionSensor(const SdlMotionSensor&) = delete;
    SdlMotionSensor& operator=(const SdlMotionSensor&) = delete;

    // The latest reading (SDL updates it while events are polled); a steady 1 g without a sensor.
    Vector3 Read() const;

private:
    bool started_ = false;
    SDL_Sensor* sensor_ = nullptr;
    SDL_GameController* controller_ = nullptr;
};

}  // namespace engine
