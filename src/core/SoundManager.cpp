/*
 * Loads an effect's clip, volume and a random pitch into the one shared audio source, then plays
 * it.
 */
#include "core/SoundManager.h"

#include "core/DataStorage.h"
#include "engine/Random.h"

void SoundManager::PlaySimpleSound(const SimpleSound& simpleSound) {
    if (!DataStorage::Instance().PlayerData.isSound) return;
    engine::AudioSource* source = soundSource.Get();
    if (!source) {
        engine::Debug::LogError("[Sound] The sound manager has no audio source");
        return;
    }
    source->clip = simpleSound.clip;
    source->SetVolume(simpleSound.volume);
    source->SetPitch(engine::Random::Range(simpleSound.pitchRange.x, simpleSound.pitchRange.y));
    // The source already carries the effect's volume, so the one-shot's own scale stays 1.
    source->PlayOneShot(source->clip, 1);
}

void SoundManager::StopAllSounds() {
    // Goes by component type, so sources other than the shared one stop too.
    for (const auto& component : gameObject().components())
        if (auto* source = dynamic_cast<engine::AudioSource*>(component.get())) source->Stop();
}
