/*
 * Draws 16 random bytes, marks them as a version-4 GUID, and offers them as text or a hash. The
 * generator is created and seeded on first use, and NewGuid reaches it only under its mutex.
 */
#include "engine/Guid.h"

#include <mutex>
#include <random>

#include "engine/Random.h"

namespace engine {

namespace {
RandomGenerator& Source() {
    static RandomGenerator source([] {
        std::random_device device;
        return static_cast<int32_t>(device());
    }());
    return source;
}
}  // namespace

Guid Guid::NewGuid() {
    static std::mutex mutex;  // analytics workers may ask for ids too
    std::lock_guard lock(mutex);
    Guid g;
    for (size_t i = 0; i < 16; i += 4) {
        uint32_t v = Source().NextUInt();
        // Splits each draw with the lowest byte first: 0x11223344 is stored as 44 33 22 11.
        for (size_t k = 0; k < 4; ++k) g.bytes_[i + k] = static_cast<uint8_t>(v >> (8 * k));
    }
    // The high four bits hold version 4, and the top two bits of byte 8 the variant: 0xFF becomes
    // 0x4F here and 0xBF there.
    g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);
    g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);
    return g;
}

std::string Guid::ToString() const {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[bytes_[i] >> 4];
        out += hex[bytes_[i] & 0xF];
    }
    return out;
}

int32_t Guid::GetHashCode() const {
    uint32_t h = 2166136261u;  // FNV-1a over the 16 bytes
    for (uint8_t b : bytes_) {
        h ^= b;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace engine
