#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// A version-4 GUID from a generator of its own, seeded from the system's entropy, so drawing
// one never advances the global generator that boards rely on.
class Guid {
public:
    static Guid NewGuid();
    // The 36-character hyphenated lowercase form.
    std::string ToString() const;
    // A well-spread 32-bit value of the id, which may be negative.
    int32_t GetHashCode() const;
    bool operator==(const Guid&) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace engine
