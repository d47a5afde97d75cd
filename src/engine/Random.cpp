/*
 * Draws numbers from four words of state that InitState fills from one seed. Every other draw goes
 * through NextUInt, so the order and number of calls decide what later calls return.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {

void RandomGenerator::InitState(int32_t seed) {
    state_.x = static_cast<uint32_t>(seed);
    // The added 1 keeps the state from being all zero, where xorshift would stick: seed 0 gives y
    // = 1.
    state_.y = state_.x * 1812433253u + 1u;
    state_.z = state_.y * 1812433253u + 1u;
    state_.w = state_.z * 1812433253u + 1u;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = state_.x ^ (state_.x << 11);
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
    return state_.w;
}

int32_t RandomGenerator::Next() { return static_cast<int32_t>(NextUInt() % 2147483647u); }

int32_t RandomGenerator::Range(int32_t minInclusive, int32_t maxExclusive) {
    // Returns without a draw, so the state does not advance.
    if (minInclusive == maxExclusive) return minInclusive;
    int64_t lo = minInclusive, hi = maxExclusive;
    if (lo < hi) {
        uint64_t span = static_cast<uint64_t>(hi - lo);
        return static_cast<int32_t>(lo + static_cast<int64_t>(NextUInt() % span));
    }
    // Reversed bounds count down: Range(8, 5) has span 3 and gives 8, 7 or 6.
    uint64_t span = static_cast<uint64_t>(lo - hi);
    return static_cast<int32_t>(lo - static_cast<int64_t>(NextUInt() % span));
}

float RandomGenerator::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    return minInclusive + t * (maxInclusive - minInclusive);
}

RandomGenerator& Random::Global() {
    static RandomGenerator global(static_cast<int32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return global;
}

}  // namespace engine
