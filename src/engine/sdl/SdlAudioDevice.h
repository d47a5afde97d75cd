#pragma once

#include <memory>

#include "engine/AudioDevice.h"

namespace engine {

// The system's audio output pulling from the mixer on SDL's audio thread; a NullAudioDevice
// (and a warning) when no output opens, as on a machine without sound hardware.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace engine
