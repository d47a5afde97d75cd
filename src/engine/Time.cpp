/*
 * Moves the frame clock forward by one real delta, scaling it for game time, and puts it back to
 * zero.
 */
#include "engine/Time.h"

namespace engine {

void Time::Advance(double realDelta) {
    unscaledDeltaTime_ = realDelta;
    unscaledTime_ += realDelta;
    deltaTime_ = realDelta * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    time_ = deltaTime_ = unscaledTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

}  // namespace engine
