#include "engine/HeadlessDriver.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

void HeadlessDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Get().RunFrame(step_);
}

void HeadlessDriver::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / step_ - 1e-9))); }

}  // namespace engine
