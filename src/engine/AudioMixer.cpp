/*
 * Keeps sources and their playing voices behind one mutex and sums the voices into an interleaved
 * buffer. PlayOneShot adds a voice that refers to its source by id; Mix looks that source up for
 * each block, adds the voice from its current position and then drops voices that have run past
 * their clip. The int16 overload wraps the float one.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// MixVoice writes one or two channels, so 0 becomes 1 and 6 becomes 2.
AudioMixer::AudioMixer(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(std::clamp(channels, 1, 2)) {}

AudioMixer::SourceId AudioMixer::CreateSource() {
    std::lock_guard lock(mutex_);
    SourceId id = nextSource_++;
    sources_[id] = Source{};
    return id;
}

void AudioMixer::DestroySource(SourceId source) {
    std::lock_guard lock(mutex_);
    sources_.erase(source);
    // The voices must go under the same lock as their source, because Mix looks sources up with
    // at(), which throws for a missing id.
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source == source; });
}

void AudioMixer::SetVolume(SourceId source, float volume) {
    std::lock_guard lock(mutex_);
    auto it = sources_.find(source);
    if (it != sources_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMixer::SetPitch(SourceId source, float pitch) {
    std::lock_guard lock(mutex_);
    auto it = sources_.find(source);
    if (it != sources_.end()) it->second.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
}

float AudioMixer::Volume(SourceId source) const {
    std::lock_guard lock(mutex_);
    auto it = sources_.find(source);
    return it != sources_.end() ? it->second.volume : 0.0f;
}

float AudioMixer::Pitch(SourceId source) const {
    std::lock_guard lock(mutex_);
    auto it = sources_.find(source);
    return it != sources_.end() ? it->second.pitch : 1.0f;
}

void AudioMixer::PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || clip->Frames() == 0) return;
    PlayedSound played;
    std::function<void(const PlayedSound&)> observer;
    {
        std::lock_guard lock(mutex_);
        auto it = sources_.find(source);
        if (it == sources_.end()) return;
        // Filled in before the next line moves the clip away.
        played = {clip->Name(), source, it->second.volume, it->second.pitch, std::max(0.0f, volumeScale)};
        voices_.push_back({source, std::move(clip), played.volumeScale, 0});
        observer = observer_;
    }
    // Runs on a copy and after the lock is released, so an observer may call back into the mixer;
    // the mutex is not recursive and would deadlock.
    if (observer) observer(played);
}

void AudioMixer::Stop(SourceId source) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source == source; });
}

// A finished voice counts until the Mix that carries it past its clip's end.
int AudioMixer::Playing(SourceId source) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == source; }));
}

void AudioMixer::SetPlayObserver(std::function<void(const PlayedSound&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

// Adds to what out already holds and takes no lock, so the caller clears the buffer and holds
// mutex_.
void AudioMixer::MixVoice(Voice& voice, const Source& source, float* out, std::size_t frames) {
    const AudioClip& clip = *voice.clip;
    const std::vector<float>& samples = clip.Samples();
    const std::size_t clipFrames = clip.Frames();
    const int clipChannels = clip.Channels();
    // Clip frames passed per output frame: a 24000 Hz clip in a 48000 Hz mix moves 0.5 at pitch 1
    // and 1.0 at pitch 2.
    const double step = static_cast<double>(clip.SampleRate()) / sampleRate_ * source.pitch;
    const float gain = source.volume * voice.volumeScale;
    // Linear interpolation between the two clip frames around the play position.
    auto sample = [&](std::size_t frame, int channel) {
        // Past the end reads as silence, so the last frame has a neighbour to blend with: position
        // 9.5 in a 10-frame clip gives half of frame 9.
        return frame < clipFrames ? samples[frame * static_cast<std::size_t>(clipChannels) + static_cast<std::size_t>(channel)] : 0.0f;
    };
    for (std::size_t i = 0; i < frames; ++i) {
        auto frame = static_cast<std::size_t>(voice.position);
        if (frame >= clipFrames) break;
        float t = static_cast<float>(voice.position - static_cast<double>(frame));
        float left = sample(frame, 0) + (sample(frame + 1, 0) - sample(frame, 0)) * t;
        float right = left;
        if (clipChannels == 2) right = sample(frame, 1) + (sample(frame + 1, 1) - sample(frame, 1)) * t;
        if (channels_ == 2) {
            out[2 * i] += left * gain;
            out[2 * i + 1] += right * gain;
        } else {
            out[i] += (left + right) * 0.5f * gain;
        }
        voice.position += step;
    }
}

void AudioMixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * static_cast<std::size_t>(channels_), 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) MixVoice(voice, sources_.at(voice.source), out, frames);
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= static_cast<double>(voice.clip->Frames()); });
    // Clamped after all voices are summed: two at 0.8 make 1.6, which becomes 1.0.
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels_); ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Mix(std::int16_t* out, std::size_t frames) {
    std::size_t count = frames * static_cast<std::size_t>(channels_);
    // Taken before mutex_, which the float Mix locks inside; keep that order.
    std::lock_guard lock(scratchMutex_);
    if (scratch_.size() < count) scratch_.resize(count);
    Mix(scratch_.data(), frames);
    // Full scale maps to -32767..32767, and 0.5 rounds to 16384.
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::int16_t>(std::lround(scratch_[i] * 32767.0f));
}

}  // namespace engine
