/*
 * Plays sounds through SoundManager into a recording null device and checks what reaches it.
 * Randomness is tested by copying the seeded global generator beforehand: as long as both make the
 * same draws, their next values agree, so an extra or missing draw shows up.
 */
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "engine/Random.h"
#include "support/ModuleTest.h"

namespace {

class SoundManagerTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        engine::Audio::SetDevice(&device);
        DataStorage& storage = AddModule<DataStorage>("DataStorage");
        engine::GameObject& object = engine::SceneManager::GetActiveScene()->CreateRoot("SoundManager");
        sound = &object.AddComponent<SoundManager>();
        // The source and the device are in place before the modules start; record then points into
        // the live storage, so a test can flip a setting directly.
        sound->soundSource = &object.AddComponent<engine::AudioSource>();
        StartModules({&storage, sound});
        record = &storage.PlayerData;
    }
    void TearDown() override {
        ModuleTest::TearDown();
        // Audio holds the device globally while device dies with the fixture, so it must be
        // detached here.
        engine::Audio::SetDevice(nullptr);
    }
    SimpleSound Sound(float low, float high, float seconds = 0.5f) {
        // Mono at 8000 samples a second: the default 0.5 s gives 4000 samples.
        return {std::make_shared<engine::AudioClip>("beep", 8000, 1, std::vector<float>(static_cast<size_t>(8000 * seconds), 0.5f)),
                0.8f, {low, high}};
    }

    engine::NullAudioDevice device;
    SoundManager* sound = nullptr;
    PlayerData* record = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, WithTheSoundSwitchOffNothingPlaysAndNothingIsDrawn) {
    record->isSound = false;
    engine::Random::InitState(11);
    engine::RandomGenerator expected = engine::Random::Global();
    sound->PlaySimpleSound(Sound(0.9f, 1.1f));
    EXPECT_TRUE(device.Played().empty());
    EXPECT_EQ(engine::Random::Global().Next(), expected.Next());
}

TEST_F(SoundManagerTest, PitchIsOneGlobalDrawInTheRangeAndVolumeIsTheRecords) {
    engine::Random::InitState(5);
    engine::RandomGenerator mirror = engine::Random::Global();
    for (int i = 0; i < 20; ++i) sound->PlaySimpleSound(Sound(0.9f, 1.1f));
    ASSERT_EQ(device.Played().size(), 20u);
    for (const auto& played : device.Played()) {
        EXPECT_FLOAT_EQ(played.pitch, mirror.Range(0.9f, 1.1f));
        EXPECT_FLOAT_EQ(played.volume, 0.8f);
        EXPECT_FLOAT_EQ(played.volumeScale, 1.0f);
    }
    // Equal next values show that the 20 sounds took one draw each and no more.
    EXPECT_EQ(engine::Random::Global().Next(), mirror.Next());
    sound->PlaySimpleSound(Sound(1, 1));
    EXPECT_FLOAT_EQ(device.Played().back().pitch, 1.0f);
}

TEST_F(SoundManagerTest, SoundsOverlapUntilStoppedAndPlayAgainAfterwards) {
    engine::AudioSource& source = *sound->soundSource;
    sound->PlaySimpleSound(Sound(1, 1));
    driver.Frames(3);
    // The first clip lasts half a second, so it is still playing three frames later and the two
    // overlap.
    sound->PlaySimpleSound(Sound(1, 1));
    EXPECT_EQ(source.playingCount(), 2);
    sound->StopAllSounds();
    EXPECT_EQ(source.playingCount(), 0);
    sound->PlaySimpleSound(Sound(1, 1, 0.1f));
    EXPECT_EQ(source.playingCount(), 1);
    driver.Seconds(0.2);
    EXPECT_EQ(source.playingCount(), 0);
}
