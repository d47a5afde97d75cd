#pragma once

#include <memory>
#include <vector>

#include "engine/AudioMixer.h"

namespace engine {

// Where the mixer's sound goes.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual AudioMixer& Mixer() = 0;
    // Called once a frame with the real time passed; a device without an audio thread of its own
    // consumes that much sound here so one-shots end on time.
    virtual void Update(float realDeltaSeconds) = 0;
};

// Plays nothing and records every one-shot started: for tests, headless runs and machines without
// an audio device.
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 48000);
    AudioMixer& Mixer() override { return mixer_; }
    void Update(float realDeltaSeconds) override;

    const std::vector<AudioMixer::PlayedSound>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    AudioMixer mixer_;
    std::vector<AudioMixer::PlayedSound> played_;
    std::vector<float> buffer_;
    double pendingFrames_ = 0;
};

}  // namespace engine
