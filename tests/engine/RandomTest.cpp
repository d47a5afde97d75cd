/*
 * Pins the random generator's output for fixed seeds, checks the bounds of its integer and float
 * ranges, and checks that separate generators and new Guids leave the global generator's state
 * alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/Guid.h"
#include "engine/Random.h"

using engine::Random;
using engine::RandomGenerator;

// Boards are rebuilt from their seeds: these outputs must never change.
TEST(Random, FirstOutputsOfASeedArePinned) {
    RandomGenerator g(42);
    for (uint32_t expected : {4076870683u, 2922739962u, 1700172395u, 2620808347u, 1864723394u})
        EXPECT_EQ(g.NextUInt(), expected);

    // The global generator is pinned through Range() too, so a change in how raw outputs map to a
    // range fails as well.
    Random::InitState(12345);
    for (int expected : {7, 5, 8, 4, 5, 7, 3, 7}) EXPECT_EQ(Random::Range(3, 10), expected);
    Random::InitState(7);
    for (int expected : {2, 0, 1, 0, 0, 3, 0, 3}) EXPECT_EQ(Random::Range(0, 4), expected);
}

TEST(Random, IntegerRangeExcludesTheMaximumAndReturnsTheMinimumWhenBoundsAreEqual) {
    RandomGenerator g(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = g.Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        seen.insert(r);
    }
    // All five values from -2 to 2 must turn up; the fixed seed makes the result the same on each
    // run.
    EXPECT_EQ(seen.size(), 5u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g.Range(9, 9), 9);
    EXPECT_EQ(g.Range(INT32_MIN, INT32_MIN), INT32_MIN);
    int full = g.Range(INT32_MIN, INT32_MAX);  // a span wider than 31 bits must not overflow
    EXPECT_LT(full, INT32_MAX);
}

TEST(Random, FloatRangeIsInclusiveAndSeparateGeneratorsDoNotTouchTheGlobalOne) {
    RandomGenerator g(3);
    for (int i = 0; i < 1000; ++i) {
        float f = g.Range(0.9f, 1.1f);
        ASSERT_GE(f, 0.9f);
        ASSERT_LE(f, 1.1f);
    }
    EXPECT_EQ(g.Range(1.0f, 1.0f), 1.0f);

    Random::InitState(5);
    // Taken after seeding; neither a generator with the same seed nor a new Guid may advance it.
    auto before = Random::Global().GetState();
    RandomGenerator other(5);
    other.Next();
    engine::Guid::NewGuid();
    EXPECT_EQ(Random::Global().GetState(), before);
}

TEST(Guid, IsVersion4TextAndFresh) {
    auto isVersion4 = [](const std::string& id) {
        // The length is tested first because the indexing after it relies on it. Position 14 holds
        // the version digit and position 19 the variant, one of 8, 9, a or b.
        if (id.size() != 36 || id[14] != '4' || std::string("89ab").find(id[19]) == std::string::npos) return false;
        for (size_t i = 0; i < id.size(); ++i) {
            bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            // Dashes must stand at these four positions and nowhere else.
            if (dash != (id[i] == '-')) return false;
            if (!dash && std::string("0123456789abcdef").find(id[i]) == std::string::npos) return false;
        }
        return true;
    };
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) {
        std::string id = engine::Guid::NewGuid().ToString();
        EXPECT_TRUE(isVersion4(id)) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 100u);
}
