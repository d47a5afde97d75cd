#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/Component.h"

namespace engine {

class AudioSource;

// The audio output every source plays into: a NullAudioDevice until a front end sets another.
class Audio {
public:
    static AudioDevice& Device();
    // Not owned; null returns to the built-in null device. Every source moves over to the new
    // device, so the old one may go once this returns.
    static void SetDevice(AudioDevice* device);
    static AudioMixer& Mixer() { return Device().Mixer(); }

private:
    friend class AudioSource;
    // Lets the device consume each frame's real time (a null device has no thread of its own).
    static void EnsureInstalled();
    // The awake sources, which follow a change of device.
    static std::vector<AudioSource*>& Sources();
};

// A sound source on an object: a clip, a volume and a pitch, and overlapping one-shots.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;

    float volume() const;
    void SetVolume(float volume);
    float pitch() const;
    void SetPitch(float pitch);

    // Plays over whatever this source still plays; a null clip plays nothing.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    int playingCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Audio;
    // Leaves its mixer for another with its volume and pitch; what it still plays stops.
    void MoveTo(AudioMixer& mixer);
    // Null before Awake and after OnDestroy.
    AudioMixer* mixer() const { return mixer_; }

    AudioMixer* mixer_ = nullptr;
    AudioMixer::SourceId source_ = 0;
};

}  // namespace engine
