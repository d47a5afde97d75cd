/*
 * Turns the bytes of a WAV file into float samples. LoadWav reads the whole file and logs
 * failures, while ParseWav walks the chunks and reports the reason through its error argument. The
 * format chunk has to come before the data chunk, whose samples it describes; the first data chunk
 * ends the walk.
 */
#include "engine/AudioClip.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
// WAVE_FORMAT_EXTENSIBLE: the real format is the first two bytes of its sub-format id.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// WAV numbers are little-endian: the bytes 0x44 0xAC give 0xAC44, or 44100.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift, as a top byte of 128 or more would not
    // fit a signed int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::ParseWav(std::string name, const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        std::uint32_t size = U32(chunk + 4);
        std::size_t body = pos + 8;
        // The loop's condition keeps body within the file, so this subtraction cannot wrap,
        // whereas adding size to body could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return nullptr;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end at byte 16, after the two bytes of bits at offset 14.
            if (size < 16) {
                error = "the format chunk is too short";
                return nullptr;
            }
            format = U16(bytes.data() + body);
            channels = U16(bytes.data() + body + 2);
            rate = U32(bytes.data() + body + 4);
            bits = U16(bytes.data() + body + 14);
            // The sub-format id starts at offset 24, so its first two bytes need a chunk of at
            // least 26.
            if (format == kFormatExtensible && size >= 26) format = U16(bytes.data() + body + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the data comes before the format";
                return nullptr;
            }
            if (format != kFormatPcm || bits != 16) {
                error = Format("format {0} with {1} bits a sample; only 16-bit PCM is read", format, bits);
                return nullptr;
            }
            // Refusing zero channels and a zero rate also protects the divisions here and in
            // Frames and Length.
            if ((channels != 1 && channels != 2) || rate == 0) {
                error = Format("{0} channels at {1} Hz; only mono or stereo is read", channels, rate);
                return nullptr;
            }
            // Rounds down to whole frames: 11 bytes of stereo hold 5 samples, of which 4 are kept.
            std::size_t count = size / 2 / channels * channels;
            std::vector<float> samples(count);
            for (std::size_t i = 0; i < count; ++i)
                samples[i] = static_cast<float>(static_cast<std::int16_t>(U16(bytes.data() + body + 2 * i))) / 32768.0f;
            return std::make_shared<AudioClip>(std::move(name), static_cast<int>(rate), channels, std::move(samples));
        }
        // Chunks are padded to an even size.
        pos = body + size + (size & 1);
    }
    error = "no data chunk";
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Debug::LogError("Cannot open the sound " + path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = ParseWav(std::filesystem::path(path).stem().string(), bytes, error);
    if (!clip) Debug::LogError("Cannot read the sound " + path + ": " + error);
    return clip;
}

}  // namespace engine
