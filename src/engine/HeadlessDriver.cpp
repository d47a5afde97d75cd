/*
 * Converts spans of time into whole frames and runs them through the engine.
 */
#include "engine/HeadlessDriver.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

void HeadlessDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Get().RunFrame(step_);
}

// A span that FramesFor refuses makes value() throw std::bad_optional_access.
void HeadlessDriver::Seconds(double seconds) { Frames(FramesFor(seconds).value()); }

std::optional<int> HeadlessDriver::FramesFor(double seconds) const {
    // The small margin absorbs rounding: a quotient of 3.0000000000000004 gives 3 frames, not 4.
    double frames = std::ceil(seconds / step_ - 1e-9);
    // Negated, so that NaN is refused too.
    if (!(seconds >= 0 && frames <= INT_MAX)) return std::nullopt;
    return static_cast<int>(std::max(frames, 0.0));
}

}  // namespace engine
