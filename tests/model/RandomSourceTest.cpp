#include "model/RandomSource.h"

#include <gtest/gtest.h>

#include <random>

namespace zelvorn {
namespace {

constexpr uint32_t Seeds[] = {0u, 1u, 5489u, 5000u, 0x80000000u, 0xFFFFFFFFu};

// Several blocks, so that renewing the state is checked, not only the seeding.
TEST(MersenneRandom, GivesTheSequenceOfStdMt19937) {
    for (uint32_t seed : Seeds) {
        std::mt19937 expected(seed);
        MersenneRandom random(seed);
        for (int i = 0; i < 5 * 624 + 7; ++i)
            ASSERT_EQ(random.next(), expected()) << "seed " << seed << " draw " << i;
    }
}

TEST(MersenneRandom, ScalesByMultiplicationAndKeepsItsPlace) {
    MersenneRandom random(42);
    std::mt19937 raw(42);
    for (int32_t n : {1, 2, 3, 6, 11, 1000, 0x7FFFFFFF}) {
        const uint32_t x = raw();
        EXPECT_EQ(random.Random(n), int32_t((uint64_t(x) * uint64_t(n)) >> 32)) << n;
    }
    EXPECT_EQ(random.Random(0), 0) << "no draw for an empty range";
    EXPECT_EQ(random.Random(-4), 0);
    EXPECT_EQ(random.next(), raw());

    MersenneRandom a(7);
    MersenneRandom b(7);
    EXPECT_TRUE(a == b);
    a.next();
    EXPECT_FALSE(a == b);
    b.Random(6);
    EXPECT_TRUE(a == b);
}

// Seeding anew in the middle of a block gives what a fresh source of that seed gives.
TEST(MersenneRandom, SeedingAnewStartsTheSequenceOfThatSeed) {
    MersenneRandom random(7);
    for (int drawn : {0, 1, 623, 624, 700}) {
        for (int i = 0; i < drawn; ++i)
            random.next();
        for (uint32_t seed : Seeds) {
            random.reseed(seed);
            std::mt19937 expected(seed);
            for (int i = 0; i < 2 * 624 + 3; ++i)
                ASSERT_EQ(random.next(), expected())
                    << "after " << drawn << " draws, seed " << seed << " draw " << i;
        }
    }
}

} // namespace
} // namespace zelvorn
