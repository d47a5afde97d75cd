#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: float samples from -1 to 1, interleaved when stereo, at the file's own rate
// (the mixer resamples as it plays).
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    // A WAV file of 16-bit PCM, mono or stereo, at any rate; named after the file without its extension.
    // Null (and logged) when the file is missing or not such a WAV.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // The same from the file's bytes; null with the reason in `error`.
    static std::shared_ptr<AudioClip> ParseWav(std::string name, const std::vector<std::uint8_t>& bytes, std::string& error);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Samples per channel.
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace engine
