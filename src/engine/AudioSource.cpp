/*
 * Connects sound components to whichever output device is current. Audio holds the device pointer,
 * falls back to a built-in null device, and lists the awake sources so that a change of device can
 * move them to the new mixer. An AudioSource forwards its calls to its mixer under the id it got
 * in Awake; without a mixer, setters and playback do nothing and getters return defaults.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace engine {

namespace {
AudioDevice*& CurrentDevice() {
    static AudioDevice* device = nullptr;
    return device;
}
NullAudioDevice& BuiltInDevice() {
    static NullAudioDevice device;
    return device;
}
}  // namespace

AudioDevice& Audio::Device() {
    EnsureInstalled();
    AudioDevice* device = CurrentDevice();
    return device ? *device : BuiltInDevice();
}

void Audio::SetDevice(AudioDevice* device) {
    CurrentDevice() = device;
    // Read back through Device(), so a null device resolves to the built-in mixer. Sources already
    // on that mixer are skipped, which keeps their sounds playing when the same device is set
    // again.
    AudioMixer& mixer = Mixer();
    for (AudioSource* source : Sources())
        if (source->mixer_ != &mixer) source->MoveTo(mixer);
}

std::vector<AudioSource*>& Audio::Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

void Audio::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Registered once, or time would be consumed twice a frame. Device() is looked up on each
    // call, so the handler follows a change of device.
    Engine::Get().AddPhaseHandler(FramePhase::Render, [] { Device().Update(static_cast<float>(Time::unscaledDeltaTime())); });
}

void AudioSource::Awake() {
    mixer_ = &Audio::Mixer();
    source_ = mixer_->CreateSource();
    Audio::Sources().push_back(this);
}

void AudioSource::OnDestroy() {
    std::erase(Audio::Sources(), this);
    if (AudioMixer* m = mixer()) m->DestroySource(source_);
    mixer_ = nullptr;
}

void AudioSource::MoveTo(AudioMixer& mixer) {
    // Read before the source is destroyed; afterwards its id would give volume 0 and pitch 1.
    float keptVolume = volume(), keptPitch = pitch();
    mixer_->DestroySource(source_);
    mixer_ = &mixer;
    source_ = mixer.CreateSource();
    SetVolume(keptVolume);
    SetPitch(keptPitch);
}

float AudioSource::volume() const {
    AudioMixer* m = mixer();
    return m ? m->Volume(source_) : 0;
}
void AudioSource::SetVolume(float volume) {
    if (AudioMixer* m = mixer()) m->SetVolume(source_, volume);
}
float AudioSource::pitch() const {
    AudioMixer* m = mixer();
    return m ? m->Pitch(source_) : 1;
}
void AudioSource::SetPitch(float pitch) {
    if (AudioMixer* m = mixer()) m->SetPitch(source_, pitch);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (AudioMixer* m = mixer()) m->PlayOneShot(source_, std::move(oneShot), volumeScale);
}

void AudioSource::Stop() {
    if (AudioMixer* m = mixer()) m->Stop(source_);
}

int AudioSource::playingCount() const {
    AudioMixer* m = mixer();
    return m ? m->Playing(source_) : 0;
}

}  // namespace engine
