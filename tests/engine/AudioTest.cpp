/*
 * Checks the path of sound from WAV bytes to mixed samples. Constant and Wav build their data in
 * memory, so the expected levels and durations follow from plain arithmetic. The mixer tests pull
 * frames out of an AudioMixer directly, while the null device test advances its mixer by seconds
 * and reads back a record of what was played. The fixture at the end moves AudioSource components
 * between two null devices and checks that their settings go along while the sound on the old
 * device ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numeric>

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// At 1000 frames a second a mixed frame lasts one millisecond, so a clip of this rate has as many
// milliseconds as frames at pitch 1.
constexpr int kRate = 1000;

std::shared_ptr<AudioClip> Constant(float value, std::size_t frames, int rate = kRate, std::string name = "tone") {
    return std::make_shared<AudioClip>(std::move(name), rate, 1, std::vector<float>(frames, value));
}

// Frames mixed one at a time until the source falls silent.
int FramesUntilSilent(AudioMixer& mixer, AudioMixer::SourceId source) {
    std::vector<float> out(static_cast<std::size_t>(mixer.Channels()));
    int frames = 0;
    // The cap turns a source that never ends into a wrong count instead of an endless loop.
    while (mixer.Playing(source) > 0 && frames < 100000) {
        mixer.Mix(out.data(), 1);
        ++frames;
    }
    return frames;
}

TEST(AudioMixerTest, PitchChangesHowLongAOneShotLasts) {
    struct Case {
        float pitch;
        int clipRate;
        int frames;
    };
    // Each mixed frame advances the clip by pitch * clip rate / mixer rate. The last case steps 2
    // * 2000 / 1000 = 4 clip frames at a time, so 1000 frames last 250; the clip of half the rate
    // steps 0.5 and lasts 2000.
    for (const Case& c : {Case{1, kRate, 1000}, Case{2, kRate, 500}, Case{0.5f, kRate, 2000}, Case{1, kRate / 2, 2000},
                          Case{2, kRate * 2, 250}}) {
        AudioMixer mixer(kRate, 2);
        auto source = mixer.CreateSource();
        mixer.SetPitch(source, c.pitch);
        mixer.PlayOneShot(source, Constant(0.5f, 1000, c.clipRate));
        EXPECT_EQ(FramesUntilSilent(mixer, source), c.frames) << "pitch " << c.pitch << " clip rate " << c.clipRate;
    }
}

TEST(AudioMixerTest, VolumeAndPitchStayInRange) {
    AudioMixer mixer(kRate, 1);
    auto source = mixer.CreateSource();
    mixer.SetVolume(source, 4);
    EXPECT_FLOAT_EQ(mixer.Volume(source), 1);
    mixer.SetVolume(source, -1);
    EXPECT_FLOAT_EQ(mixer.Volume(source), 0);
    // Pitch stays above zero so that every one-shot ends.
    mixer.SetPitch(source, 0);
    EXPECT_GT(mixer.Pitch(source), 0);
    mixer.SetPitch(source, -2);
    EXPECT_GT(mixer.Pitch(source), 0);
}

TEST(AudioMixerTest, NewVolumeAndPitchApplyToOneShotsStillPlaying) {
    AudioMixer mixer(kRate, 2);
    auto source = mixer.CreateSource();
    mixer.PlayOneShot(source, Constant(0.5f, 1000));
    // Mix counts frames, not samples: 10 frames on two channels fill 20 floats.
    std::vector<float> out(20);
    mixer.Mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f) << "a mono clip plays on both channels";
    mixer.SetVolume(source, 0.5f);
    mixer.Mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    mixer.SetPitch(source, 2);
    // The two mixes above used 20 clip frames at pitch 1. The other 980 pass two at a time, which
    // takes 490 mixed frames.
    EXPECT_EQ(FramesUntilSilent(mixer, source), (1000 - 20) / 2);
}

TEST(AudioMixerTest, OneShotsOverlapAndKeepTheirVolumeScale) {
    AudioMixer mixer(kRate, 1);
    auto source = mixer.CreateSource();
    std::vector<float> out(10);
    mixer.PlayOneShot(source, Constant(0.25f, 100));
    mixer.Mix(out.data(), 10);
    // The scale belongs to this one-shot alone. The first keeps its full level, so the sum is 0.25
    // + 0.25 * 0.5 = 0.375.
    mixer.PlayOneShot(source, Constant(0.25f, 100), 0.5f);
    EXPECT_EQ(mixer.Playing(source), 2);
    mixer.Mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.125f);
    mixer.Mix(out.data(), 10);
    // The first one-shot has used 30 of its 100 frames and the second 20, so neither may have
    // ended.
    EXPECT_EQ(mixer.Playing(source), 2);
}

TEST(AudioMixerTest, StopSilencesEveryOneShotOfTheSourceAtOnce) {
    AudioMixer mixer(kRate, 1);
    auto stopped = mixer.CreateSource(), other = mixer.CreateSource();
    mixer.PlayOneShot(stopped, Constant(0.25f, 1000));
    mixer.PlayOneShot(stopped, Constant(0.25f, 1000));
    mixer.PlayOneShot(other, Constant(0.125f, 1000));
    std::vector<float> out(10);
    mixer.Mix(out.data(), 10);
    // Stop ends the one-shots but keeps the source, so the same id can play again below, where
    // 0.125 + 0.25 gives 0.375.
    mixer.Stop(stopped);
    EXPECT_EQ(mixer.Playing(stopped), 0);
    mixer.Mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.125f) << "only the other source is heard";
    mixer.PlayOneShot(stopped, Constant(0.25f, 1000));
    mixer.Mix(out.data(), 10);
    EXPECT_FLOAT_EQ(out[0], 0.375f) << "a stopped source plays again";
}

TEST(AudioMixerTest, DestroyedSourceFallsSilentAndIgnoresCalls) {
    AudioMixer mixer(kRate, 1);
    auto source = mixer.CreateSource();
    mixer.PlayOneShot(source, Constant(0.5f, 1000));
    mixer.DestroySource(source);
    // The id is stale from here on, and calls that use it must have no effect.
    mixer.PlayOneShot(source, Constant(0.5f, 1000));
    mixer.SetVolume(source, 0.2f);
    EXPECT_EQ(mixer.Playing(source), 0);
    // Filled with ones so that the zeros below prove that Mix overwrites the buffer even when
    // nothing plays. A Mix that added to it or left it alone would fail here.
    std::vector<float> out(4, 1.0f);
    mixer.Mix(out.data(), 4);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
}

TEST(AudioMixerTest, StereoClipsKeepTheirChannelsAndLoudSumsAreClipped) {
    AudioMixer mixer(kRate, 2);
    auto source = mixer.CreateSource();
    mixer.PlayOneShot(source, std::make_shared<AudioClip>("stereo", kRate, 2, std::vector<float>{0.75f, -0.75f, 0.75f, -0.75f}));
    mixer.PlayOneShot(source, std::make_shared<AudioClip>("stereo", kRate, 2, std::vector<float>{0.75f, -0.75f, 0.75f, -0.75f}));
    std::vector<float> out(2);
    // The two clips add up to 1.5 and -1.5, which are clipped to 1 and -1. Each clip has two
    // frames: this call takes the first, and the 16-bit Mix below takes the second.
    mixer.Mix(out.data(), 1);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -1.0f);
    std::vector<std::int16_t> pcm(2);
    mixer.Mix(pcm.data(), 1);
    EXPECT_EQ(pcm[0], 32767);
    // Full scale is 32767 on both sides, so -1 becomes -32767 and not -32768.
    EXPECT_EQ(pcm[1], -32767);
}

TEST(NullAudioDeviceTest, RecordsWhatWasPlayedAndLetsItEndOnTime) {
    NullAudioDevice device(kRate);
    AudioMixer& mixer = device.Mixer();
    auto source = mixer.CreateSource();
    mixer.SetVolume(source, 0.8f);
    mixer.SetPitch(source, 1.1f);
    mixer.PlayOneShot(source, Constant(0.5f, 500, kRate, "place"));
    // The record of the first one-shot must keep the pitch it was started with, 1.1, although the
    // source changes afterwards.
    mixer.SetPitch(source, 0.9f);
    mixer.PlayOneShot(source, Constant(0.5f, 500, kRate, "swap"), 0.5f);
    ASSERT_EQ(device.Played().size(), 2u);
    EXPECT_EQ(device.Played()[0].clip, "place");
    EXPECT_EQ(device.Played()[0].source, source);
    EXPECT_FLOAT_EQ(device.Played()[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(device.Played()[0].pitch, 1.1f);
    EXPECT_EQ(device.Played()[1].clip, "swap");
    EXPECT_FLOAT_EQ(device.Played()[1].pitch, 0.9f);
    EXPECT_FLOAT_EQ(device.Played()[1].volumeScale, 0.5f);

    device.Update(0.3f);
    EXPECT_EQ(mixer.Playing(source), 2);
    // The later pitch also applies to the first one-shot, so both last 500 / 0.9, about 556
    // frames. They still play after 300 ms and are over after 600 ms.
    device.Update(0.3f);
    EXPECT_EQ(mixer.Playing(source), 0) << "half a second of sound at pitch 0.9 is over after 0.6 s";
    device.ClearPlayed();
    EXPECT_TRUE(device.Played().empty());
}

// Builds a WAV file in memory. The header fields are written as given, even where they do not
// match the 16-bit samples that follow, so the rejection cases can ask for formats the reader has
// to refuse. With listChunkFirst another chunk stands between the format and the data, which a
// reader must step over.
std::vector<std::uint8_t> Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                              const std::vector<std::int16_t>& samples, bool listChunkFirst = false) {
    std::vector<std::uint8_t> bytes;
    // Copies exactly four characters, which is why the tag "fmt " needs its trailing space.
    auto text = [&](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
    auto u16 = [&](std::uint32_t v) { bytes.push_back(v & 0xFF), bytes.push_back((v >> 8) & 0xFF); };
    // RIFF numbers are little-endian, so the low half goes first.
    auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    text("RIFF");
    // Holds the place of the file size, which is known only after the last chunk and is written
    // over these four bytes at the end.
    u32(0);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    if (listChunkFirst) {
        text("LIST");
        // The chunk announces 3 bytes but 4 follow, because RIFF pads a chunk of odd length to an
        // even one without counting the padding. A reader that skipped only 3 would look for the
        // next tag one byte too early.
        u32(3);
        bytes.insert(bytes.end(), {'a', 'b', 'c', 0});
    }
    text("data");
    u32(static_cast<std::uint32_t>(samples.size() * 2));
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    // The RIFF size leaves out its own tag and size field, which take 8 bytes.
    std::uint32_t riffSize = static_cast<std::uint32_t>(bytes.size() - 8);
    std::memcpy(bytes.data() + 4, &riffSize, 4);
    return bytes;
}

TEST(AudioClipTest, ReadsSixteenBitPcm) {
    std::string error;
    auto mono = AudioClip::ParseWav("mono", Wav(1, 1, 22050, 16, {0, 16384, -32768, 32767}, true), error);
    ASSERT_NE(mono, nullptr) << error;
    EXPECT_EQ(mono->SampleRate(), 22050);
    EXPECT_EQ(mono->Channels(), 1);
    ASSERT_EQ(mono->Frames(), 4u);
    // Samples are divided by 32768, so 16384 becomes 0.5 and -32768 becomes exactly -1.
    EXPECT_FLOAT_EQ(mono->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(mono->Samples()[2], -1.0f);

    auto stereo = AudioClip::ParseWav("stereo", Wav(1, 2, 44100, 16, {1, 2, 3, 4, 5, 6}), error);
    ASSERT_NE(stereo, nullptr) << error;
    // Six interleaved samples on two channels make three frames.
    EXPECT_EQ(stereo->Frames(), 3u);
    EXPECT_NEAR(stereo->Length(), 3.0f / 44100, 1e-9);
}

TEST(AudioClipTest, RejectsWhatItCannotRead) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> truncated = Wav(1, 1, 8000, 16, {1, 2, 3, 4});
    // The header still announces 8 bytes of samples, but only 5 are left.
    truncated.resize(truncated.size() - 3);
    std::vector<std::uint8_t> notRiff = Wav(1, 1, 8000, 16, {1});
    notRiff[0] = 'X';
    for (const Case& c : {Case{"8-bit", Wav(1, 1, 8000, 8, {1, 2})}, Case{"float", Wav(3, 1, 8000, 16, {1, 2})},
                          Case{"six channels", Wav(1, 6, 8000, 16, {1, 2, 3, 4, 5, 6})}, Case{"zero rate", Wav(1, 1, 0, 16, {1})},
                          Case{"truncated data", truncated}, Case{"not RIFF", notRiff},
                          Case{"empty", {}}}) {
        // A new string for each case, so a message left by an earlier case cannot pass for this
        // one's.
        std::string error;
        EXPECT_EQ(AudioClip::ParseWav("x", c.bytes, error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(AudioClipTest, TheGameSoundsLoadAndAreShortAndSoft) {
    for (const char* name : {"place", "swap", "hint", "right", "wrong", "win", "tick"}) {
        auto clip = AudioClip::LoadWav(std::string(EQUAGRID_SOURCE_DIR) + "/assets/sounds/" + name + ".wav");
        ASSERT_NE(clip, nullptr) << name;
        // The clip is named after its file, without directory and extension.
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0.03f) << name;
        EXPECT_LT(clip->Length(), 2.0f) << name;
        float peak = 0;
        for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LT(peak, 0.9f) << name << " leaves headroom for overlapping sounds";
        // A last sample far from zero would jump to silence, which is heard as a click.
        EXPECT_LT(std::abs(clip->Samples().back()), 0.01f) << name << " ends without a click";
    }
}

TEST(AudioClipTest, MissingFileGivesNull) {
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/sound.wav"), nullptr);
}

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("Sounds", [](Scene&) {});
        SceneManager::LoadScene("Sounds");
        // Carries out the requested load now, so that NewSource finds an active scene.
        SceneManager::ApplyPending();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The devices are members of the fixture and are destroyed after TearDown, so Audio has to
        // let go of them first.
        Audio::SetDevice(nullptr);
    }
    AudioSource& NewSource() { return SceneManager::GetActiveScene()->CreateRoot("Source").AddComponent<AudioSource>(); }

    NullAudioDevice first{kRate}, second{kRate};
};

// A window opens its audio device after the first scene's sources woke up on the null device.
TEST_F(AudioSourceTest, ASourceFollowsTheDeviceWithItsVolumeAndPitch) {
    AudioSource& source = NewSource();
    // Both values are set before a test device is attached, so the source has to remember them and
    // hand them to each new device.
    source.SetVolume(0.5f);
    source.SetPitch(1.25f);
    Audio::SetDevice(&first);
    source.PlayOneShot(Constant(0.5f, 500, kRate, "place"));
    ASSERT_EQ(first.Played().size(), 1u);
    EXPECT_FLOAT_EQ(first.Played()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(first.Played()[0].pitch, 1.25f);
    EXPECT_EQ(source.playingCount(), 1);

    Audio::SetDevice(&second);
    // The id comes from the first device's record, because the source itself now answers for the
    // second device.
    EXPECT_EQ(first.Mixer().Playing(first.Played()[0].source), 0) << "nothing keeps playing on the device left";
    EXPECT_EQ(source.playingCount(), 0);
    source.PlayOneShot(Constant(0.5f, 500, kRate, "swap"));
    EXPECT_EQ(first.Played().size(), 1u);
    ASSERT_EQ(second.Played().size(), 1u);
    EXPECT_EQ(second.Played()[0].clip, "swap");
    EXPECT_FLOAT_EQ(second.Played()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(second.Played()[0].pitch, 1.25f);

    // A source gone before the change is left alone; one made after plays on the current device.
    GameObject::Destroy(&source.gameObject());
    // Lets the destruction take effect before the device changes. The reference `source` must not
    // be used after this.
    driver.Frames(1);
    Audio::SetDevice(&first);
    NewSource().PlayOneShot(Constant(0.5f, 500, kRate, "hint"));
    // The first device still holds its record of "place", so the new sound is the last entry and
    // not the first.
    EXPECT_EQ(first.Played().back().clip, "hint");
    EXPECT_EQ(second.Played().size(), 1u);
}

}  // namespace
}  // namespace engine
