/*
 * Turns real time into frames mixed and thrown away, so voices advance and end without hardware.
 */
#include "engine/AudioDevice.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t kChunkFrames = 1024;
}

NullAudioDevice::NullAudioDevice(int sampleRate) : mixer_(sampleRate, 2), buffer_(kChunkFrames * 2) {
    mixer_.SetPlayObserver([this](const AudioMixer::PlayedSound& played) { played_.push_back(played); });
}

void NullAudioDevice::Update(float realDeltaSeconds) {
    // The fraction of a frame left over waits for the next call: 1.5 frames mix one and keep 0.5.
    pendingFrames_ += std::max(0.0f, realDeltaSeconds) * static_cast<double>(mixer_.SampleRate());
    while (pendingFrames_ >= 1) {
        std::size_t frames = std::min(kChunkFrames, static_cast<std::size_t>(pendingFrames_));
        mixer_.Mix(buffer_.data(), frames);
        pendingFrames_ -= static_cast<double>(frames);
    }
}

}  // namespace engine
