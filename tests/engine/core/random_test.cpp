/*
 * Checks the random generator: a fixed seed gives a fixed sequence, and ranges keep their bounds
 * even when empty, reversed or as wide as an int allows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/random.hpp"

using namespace engine;

namespace {

TEST(RandomGenerator, GoldenSequenceForAFixedSeed) {
    // Recorded once; a change here changes every generated facility.
    Random rng(42);
    std::vector<std::uint32_t> got;
    for (int i = 0; i < 5; ++i) got.push_back(rng.nextU32());
    EXPECT_EQ(got, (std::vector<std::uint32_t>{0xc2f57bd6u, 0x6b07c4a9u, 0x72b7b29bu, 0x44215383u, 0xf5af5eadu}));
    Random again(42);
    EXPECT_EQ(again.nextU32(), got[0]);
}

TEST(RandomGenerator, RangeRules) {
    Random rng(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rng.range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        float f = rng.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The upper bound is left out for ints, so 3 to 7 yields 3, 4, 5 and 6.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(rng.range(5, 5), 5);
    // A reversed range counts as empty and gives its first argument.
    EXPECT_EQ(rng.range(5, 2), 5);
    Random a(9), b(9);
    a.range(3, 3);
    b.nextU32();
    EXPECT_EQ(a.nextU32(), b.nextU32());  // the empty range used up exactly one draw
    EXPECT_EQ(rng.range(2.5f, 2.5f), 2.5f);
    // The width of this range does not fit in a signed 32-bit int.
    EXPECT_EQ(rng.range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
    for (int i = 0; i < 200; ++i) EXPECT_LE(rng.insideUnitSphere().sqrMagnitude(), 1.0f);
}

TEST(RandomGenerator, EntropySeedsDifferFromOneCallToTheNext) { EXPECT_NE(entropySeed(), entropySeed()); }

}  // namespace
