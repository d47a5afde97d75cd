#pragma once

#include <cstdint>

namespace engine {

// A seedable xorshift128 generator with our own range mapping, so that a seed gives the same
// draws with every compiler and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(int32_t seed = 0) { InitState(seed); }

    void InitState(int32_t seed);
    uint32_t NextUInt();
    // A non-negative integer below 2^31 - 1.
    int32_t Next();
    // minInclusive <= r < maxExclusive; minInclusive when both are equal; (max, min] when reversed.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // min <= r <= max.
    float Range(float minInclusive, float maxInclusive);
    // 0 <= r <= 1.
    float Value();

    struct State {
        uint32_t x, y, z, w;
        bool operator==(const State&) const = default;
    };
    State GetState() const { return state_; }
    void SetState(State s) { state_ = s; }

private:
    State state_{};
};

// The global generator: boards seed it right before they are generated; sound pitch and the
// generated leaderboard draw from it too.
class Random {
public:
    static void InitState(int32_t seed) { Global().InitState(seed); }
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }
    static float Value() { return Global().Value(); }
    static RandomGenerator& Global();
};

}  // namespace engine
