#include "model/MersenneBlock.h"
#include "model/RandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <utility>
#include <vector>

namespace zelvorn {
namespace {

constexpr uint32_t Seeds[] = {0u, 1u, 5489u, 5000u, 0x80000000u, 0xFFFFFFFFu};

// Several blocks, so that renewing the state is checked, not only the seeding.
TEST(MersenneRandom, GivesTheSequenceOfStdMt19937) {
    for (uint32_t seed : Seeds) {
        std::mt19937 expected(seed);
        TMersenneRandom random(seed);
        for (int i = 0; i < 5 * 624 + 7; ++i)
            ASSERT_EQ(random.next(), expected()) << "seed " << seed << " draw " << i;
    }
}

// Both ways of renewing a block give the plain algorithm's words, whichever one
// this machine uses for TMersenneRandom.
TEST(MersenneRandom, BlockPathsAgree) {
    for (uint32_t seed : Seeds) {
        std::mt19937 expected(seed);
        std::array<uint32_t, mersenne::BlockWords> four{};
        std::array<uint32_t, mersenne::BlockWords> eight{};
        std::array<uint32_t, mersenne::BlockWords> block{};
        four[0] = seed;
        for (int i = 1; i < mersenne::BlockWords; ++i)
            four[size_t(i)] = 1812433253u * (four[size_t(i - 1)] ^ (four[size_t(i - 1)] >> 30)) +
                              uint32_t(i);
        eight = four;
        for (int round = 0; round < 3; ++round) {
            mersenne::twistAndTemperFour(four.data(), block.data());
            for (int i = 0; i < mersenne::BlockWords; ++i)
                ASSERT_EQ(block[size_t(i)], expected()) << "seed " << seed << " word " << i;
            if (mersenne::hasEightWordPath()) {
                std::array<uint32_t, mersenne::BlockWords> wide{};
                mersenne::twistAndTemperEight(eight.data(), wide.data());
                ASSERT_EQ(wide, block) << "seed " << seed << " round " << round;
            }
        }
    }
}

TEST(MersenneRandom, ScalesByMultiplicationAndKeepsItsPlace) {
    TMersenneRandom random(42);
    std::mt19937 raw(42);
    for (int32_t n : {1, 2, 3, 6, 11, 1000, 0x7FFFFFFF}) {
        const uint32_t x = raw();
        EXPECT_EQ(random.Random(n), int32_t((uint64_t(x) * uint64_t(n)) >> 32)) << n;
    }
    EXPECT_EQ(random.Random(0), 0) << "no draw for an empty range";
    EXPECT_EQ(random.Random(-4), 0);
    EXPECT_EQ(random.next(), raw());

    TMersenneRandom a(7);
    TMersenneRandom b(7);
    EXPECT_TRUE(a == b);
    a.next();
    EXPECT_FALSE(a == b);
    b.Random(6);
    EXPECT_TRUE(a == b);
}

// Seeding anew in the middle of a block gives what a fresh source of that seed gives.
TEST(MersenneRandom, SeedingAnewStartsTheSequenceOfThatSeed) {
    TMersenneRandom random(7);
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

// Sources seeded side by side give each seed's own sequence, however many are
// asked for and wherever the seeds wrap around.
TEST(MersenneRandom, ConsecutiveSourcesAreThoseOfTheirSeeds) {
    for (const auto& [first, count] : std::vector<std::pair<uint32_t, int>>{
             {5000, 1}, {5000, 8}, {1, 13}, {0xFFFFFFFAu, 11}, {9, 0}}) {
        const std::vector<TMersenneRandom> sources = TMersenneRandom::consecutive(first, count);
        ASSERT_EQ(sources.size(), size_t(count));
        for (int i = 0; i < count; ++i) {
            const uint32_t seed = first + uint32_t(i);
            TMersenneRandom source = sources[size_t(i)];
            EXPECT_TRUE(source == TMersenneRandom(seed)) << seed;
            std::mt19937 expected(seed);
            for (int draw = 0; draw < 624 + 5; ++draw)
                ASSERT_EQ(source.next(), expected()) << "seed " << seed << " draw " << draw;
        }
    }
}

} // namespace
} // namespace zelvorn
