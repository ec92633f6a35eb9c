#pragma once

#include <cstdint>

// One block of the 32-bit Mersenne Twister: the 624 state words renewed and
// their tempered outputs, in the order std::mt19937 gives them.
namespace zelvorn::mersenne {

inline constexpr int BlockWords = 624;

// One step of std::mt19937's seeding, word i from word i - 1: for one seed, or
// for several side by side in a vector.
template <class T> [[gnu::always_inline]] inline T seedStep(T previous, uint32_t i) {
    return 1812433253u * (previous ^ (previous >> 30)) + i;
}

// The seeding of std::mt19937 for the seeds first, first + 1, ... side by side,
// one lane each, into states[0 .. SeedLanes - 1] (BlockWords words each).
inline constexpr int SeedLanes = 8;
// With the widest vectors the machine has, or with those any machine has.
void seedLanes(uint32_t first, uint32_t* const* states);
void seedLanesAnywhere(uint32_t first, uint32_t* const* states);

// With the widest vectors the machine has.
void twistAndTemper(uint32_t* state, uint32_t* block);

// Four words at a time, on any x86-64 or other machine.
void twistAndTemperFour(uint32_t* state, uint32_t* block);

// Eight words at a time; only where hasEightWordPath() is true.
bool hasEightWordPath();
void twistAndTemperEight(uint32_t* state, uint32_t* block);

// Sixteen words at a time; only where hasSixteenWordPath() is true.
bool hasSixteenWordPath();
void twistAndTemperSixteen(uint32_t* state, uint32_t* block);

} // namespace zelvorn::mersenne
