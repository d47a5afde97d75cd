#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

// Sources with a volume and a pitch, each playing any number of overlapping one-shots. A source's
// volume and pitch are read as it mixes, so a change applies to its one-shots still playing.
// Every call is safe from any thread; the audio device's thread calls Mix.
class AudioMixer {
public:
    using SourceId = int;

    struct PlayedSound {
        std::string clip;
        SourceId source = 0;
        float volume = 1;
        float pitch = 1;
        float volumeScale = 1;
    };

    // Pitch is kept above this so that every one-shot comes to an end.
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 3.0f;

    explicit AudioMixer(int sampleRate = 48000, int channels = 2);

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }

    SourceId CreateSource();
    // Stops the source's one-shots; calls with its id do nothing afterwards.
    void DestroySource(SourceId source);
    // Clamped to 0..1.
    void SetVolume(SourceId source, float volume);
    void SetPitch(SourceId source, float pitch);
    float Volume(SourceId source) const;
    float Pitch(SourceId source) const;

    void PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Silences every one-shot of the source at once.
    void Stop(SourceId source);
    // One-shots of the source still sounding.
    int Playing(SourceId source) const;

    // Fills `frames` frames of interleaved samples (Channels() a frame), advancing every one-shot.
    void Mix(float* out, std::size_t frames);
    void Mix(std::int16_t* out, std::size_t frames);

    // Called on the playing thread for every one-shot started, after the mixer has taken it.
    void SetPlayObserver(std::function<void(const PlayedSound&)> observer);

private:
    struct Source {
        float volume = 1;
        float pitch = 1;
    };
    struct Voice {
        SourceId source;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        double position = 0;
    };

    void MixVoice(Voice& voice, const Source& source, float* out, std::size_t frames);

    const int sampleRate_;
    const int channels_;
    mutable std::mutex mutex_;
    std::map<SourceId, Source> sources_;
    std::vector<Voice> voices_;
    SourceId nextSource_ = 1;
    std::function<void(const PlayedSound&)> observer_;
    // The int16 mix goes through a float buffer of its own.
    std::mutex scratchMutex_;
    std::vector<float> scratch_;
};

}  // namespace engine
