#pragma once

#include <memory>

#include "core/Module.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Math.h"

// One sound effect, owned by the component that plays it.
struct SimpleSound {
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1;
    engine::Vector2 pitchRange{1, 1};  // lowest, highest
};

// Plays every sound effect of the game on one shared source, honouring the player's sound switch.
class SoundManager : public TraventCore::ModuleInstance<SoundManager> {
public:
    engine::Handle<engine::AudioSource> soundSource;

    void Init() override { MarkAsInitialized(); }
    // With the sound switch off: nothing, and no random draw.
    void PlaySimpleSound(const SimpleSound& simpleSound);
    // Every audio source on the module's object.
    void StopAllSounds();
};
