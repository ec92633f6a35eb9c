#include "model/MersenneBlock.h"
#include "model/RandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <span>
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

// Every way of renewing a block gives the plain algorithm's words, whichever one
// this machine uses for TMersenneRandom.
TEST(MersenneRandom, BlockPathsAgree) {
    for (uint32_t seed : Seeds) {
        std::mt19937 expected(seed);
        std::array<uint32_t, mersenne::BlockWords> four{};
        std::array<uint32_t, mersenne::BlockWords> eight{};
        std::array<uint32_t, mersenne::BlockWords> sixteen{};
        std::array<uint32_t, mersenne::BlockWords> block{};
        four[0] = seed;
        for (int i = 1; i < mersenne::BlockWords; ++i)
            four[size_t(i)] = 1812433253u * (four[size_t(i - 1)] ^ (four[size_t(i - 1)] >> 30)) +
                              uint32_t(i);
        eight = four;
        sixteen = four;
        for (int round = 0; round < 3; ++round) {
            mersenne::twistAndTemperFour(four.data(), block.data());
            for (int i = 0; i < mersenne::BlockWords; ++i)
                ASSERT_EQ(block[size_t(i)], expected()) << "seed " << seed << " word " << i;
            if (mersenne::hasEightWordPath()) {
                std::array<uint32_t, mersenne::BlockWords> wide{};
                mersenne::twistAndTemperEight(eight.data(), wide.data());
                ASSERT_EQ(wide, block) << "seed " << seed << " round " << round;
            }
            if (mersenne::hasSixteenWordPath()) {
                std::array<uint32_t, mersenne::BlockWords> wider{};
                mersenne::twistAndTemperSixteen(sixteen.data(), wider.data());
                ASSERT_EQ(wider, block) << "seed " << seed << " round " << round;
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

// The seeding side by side that every machine has gives the same words as the
// widest one this machine uses (the test above checks that one against
// std::mt19937), lanes wrapping past 2^32 included.
TEST(MersenneRandom, SeedingPathsAgree) {
    for (const uint32_t first : {5000u, 0xFFFFFFFCu}) {
        std::vector<std::array<uint32_t, mersenne::BlockWords>> plain(mersenne::SeedLanes);
        std::vector<std::array<uint32_t, mersenne::BlockWords>> widest(mersenne::SeedLanes);
        std::vector<uint32_t*> plainStates;
        std::vector<uint32_t*> widestStates;
        for (int lane = 0; lane < mersenne::SeedLanes; ++lane) {
            plainStates.push_back(plain[size_t(lane)].data());
            widestStates.push_back(widest[size_t(lane)].data());
        }
        mersenne::seedLanesAnywhere(first, plainStates.data());
        mersenne::seedLanes(first, widestStates.data());
        EXPECT_EQ(plain, widest) << first;
        EXPECT_EQ(plain[3][0], first + 3);
    }
}

// Reseeding in place, fewer sources than are seeded at once or more, leaves
// each source where a new one of its seed would be.
TEST(MersenneRandom, ReseedingConsecutiveSourcesInPlace) {
    std::vector<TMersenneRandom> sources = TMersenneRandom::consecutive(7, 11);
    for (TMersenneRandom& source : sources)
        source.next(); // mid-block, so that reseeding must start the block afresh
    for (const size_t count : {size_t(3), size_t(11)}) {
        const auto some = std::span(sources).first(count);
        TMersenneRandom::reseedConsecutive(900, some);
        for (size_t i = 0; i < count; ++i)
            EXPECT_TRUE(some[i] == TMersenneRandom(900 + uint32_t(i))) << count << " " << i;
    }
}

} // namespace
} // namespace zelvorn
