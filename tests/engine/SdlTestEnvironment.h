#pragma once

#include <cstdlib>

// SDL reads its drivers at start-up: tests draw off screen and play into the dummy audio driver, so they
// run the same on a machine with no display and no sound card.
inline void UseHeadlessSdlDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
