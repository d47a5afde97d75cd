/*
 * Plays the mixer's output through SDL. OpenAudioDevice starts the audio subsystem, then builds
 * the device and opens it; from then on SDL's audio thread calls Callback, which has the mixer
 * fill each buffer. The mixer is thus shared between that thread and whoever uses Mixer().
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;
// 1024 frames at 48000 a second make each buffer about 21 ms long.
constexpr Uint16 kBufferFrames = 1024;

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() : mixer_(kRate, kChannels) {}

    ~SdlAudioDevice() override {
        // Closing the device ends the callbacks before mixer_ is destroyed. The quit below
        // balances the init in OpenAudioDevice, so this class may be built only after that
        // succeeded.
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // SDL converts from our fixed float format to whatever the hardware wants, so the mixer's rate
    // is known before the device opens.
    bool Open() {
        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = kChannels;
        wanted.samples = kBufferFrames;
        wanted.callback = &SdlAudioDevice::Callback;
        // The callback gets this raw pointer, so the object must stay at its address while the
        // device is open.
        wanted.userdata = this;
        // The null name asks for the default output, and the final 0 allows no change to the
        // wanted format.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0) return false;
        // SDL opens devices paused; no callback runs before this call.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    AudioMixer& Mixer() override { return mixer_; }
    void Update(float) override {}

private:
    static void Callback(void* self, Uint8* stream, int bytes) {
        AudioMixer& mixer = static_cast<SdlAudioDevice*>(self)->mixer_;
        // Bytes to frames: 8192 bytes are 2048 floats, or 1024 stereo frames.
        std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) / static_cast<std::size_t>(mixer.Channels());
        mixer.Mix(reinterpret_cast<float*>(stream), frames);
    }

    AudioMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio, sounds will not be heard: ") + SDL_GetError());
        return std::make_unique<NullAudioDevice>();
    }
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->Open()) {
        // The error is read here, before returning destroys the device and makes further SDL
        // calls.
        Debug::LogWarning(std::string("No audio device opened, sounds will not be heard: ") + SDL_GetError());
        return std::make_unique<NullAudioDevice>();
    }
    Debug::Log(std::string("Audio on ") + SDL_GetCurrentAudioDriver());
    return device;
}

}  // namespace engine
