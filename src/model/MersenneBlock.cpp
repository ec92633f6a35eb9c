// GCC notes that vectors of eight and sixteen words pass differently without
// AVX; they are never passed, since everything that handles them is inlined
// (the seeding step in the header included).
#pragma GCC diagnostic ignored "-Wpsabi"

#include "MersenneBlock.h"

#include <cstring>

namespace zelvorn::mersenne {

namespace {

// The constants of MT19937.
constexpr int Shift = 397;
constexpr uint32_t UpperMask = 0x80000000u;
constexpr uint32_t LowerMask = 0x7fffffffu;
constexpr uint32_t TwistMatrix = 0x9908b0dfu;

// N words side by side in SIMD registers; one type per width, since GCC drops
// a vector_size that depends on a template argument.
template <int N> struct TWordVector;
template <> struct TWordVector<4> {
    using Type = uint32_t __attribute__((vector_size(16)));
};
template <> struct TWordVector<8> {
    using Type = uint32_t __attribute__((vector_size(32)));
};
template <> struct TWordVector<16> {
    using Type = uint32_t __attribute__((vector_size(64)));
};
template <int N> using TWords = typename TWordVector<N>::Type;

template <int N> [[gnu::always_inline]] inline TWords<N> load(const uint32_t* words) {
    TWords<N> v;
    std::memcpy(&v, words, sizeof v);
    return v;
}

template <int N> [[gnu::always_inline]] inline void store(uint32_t* words, TWords<N> v) {
    std::memcpy(words, &v, sizeof v);
}

// One step of the recurrence, for one word or several side by side.
template <class T> [[gnu::always_inline]] inline T twist(T current, T next, T far) {
    const T y = (current & UpperMask) | (next & LowerMask);
    return far ^ (y >> 1) ^ (-(y & 1u) & TwistMatrix);
}

template <class T> [[gnu::always_inline]] inline T temper(T y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

// Words below BlockWords - Shift take their far partner from the old state,
// the rest from words already renewed; each group of N reads only words that
// the plain one-word loop would have seen at that point (the nearest renewed
// partner lies 227 words back). Inlined whole into each caller, so the
// eight-word form is compiled for AVX2 only.
template <int N>
[[gnu::always_inline]] inline void twistAndTemperBy(uint32_t* mt, uint32_t* block) {
    constexpr int Words = BlockWords;
    int i = 0;
    for (; i + N <= Words - Shift; i += N)
        store<N>(mt + i, twist(load<N>(mt + i), load<N>(mt + i + 1), load<N>(mt + i + Shift)));
    for (; i < Words - Shift; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + Shift]);
    for (; i + N <= Words - 1; i += N)
        store<N>(mt + i,
                 twist(load<N>(mt + i), load<N>(mt + i + 1), load<N>(mt + i + Shift - Words)));
    for (; i < Words - 1; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + Shift - Words]);
    mt[Words - 1] = twist(mt[Words - 1], mt[0], mt[Shift - 1]);

    for (int j = 0; j < Words; j += N)
        store<N>(block + j, temper(load<N>(mt + j)));
}

// Eight steps of the eight lanes, one step per row, turned into eight runs of
// one lane's words each: the shuffles cost less than storing word by word.
using TSeedLanes = uint32_t __attribute__((vector_size(4 * SeedLanes)));

[[gnu::always_inline]] inline void transpose(TSeedLanes (&rows)[SeedLanes]) {
    TSeedLanes a[SeedLanes];
    TSeedLanes b[SeedLanes];
    for (int k = 0; k < SeedLanes; k += 2) {
        a[k] = __builtin_shufflevector(rows[k], rows[k + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        a[k + 1] = __builtin_shufflevector(rows[k], rows[k + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    for (int k = 0; k < SeedLanes; k += 4) {
        b[k] = __builtin_shufflevector(a[k], a[k + 2], 0, 1, 8, 9, 4, 5, 12, 13);
        b[k + 1] = __builtin_shufflevector(a[k], a[k + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        b[k + 2] = __builtin_shufflevector(a[k + 1], a[k + 3], 0, 1, 8, 9, 4, 5, 12, 13);
        b[k + 3] = __builtin_shufflevector(a[k + 1], a[k + 3], 2, 3, 10, 11, 6, 7, 14, 15);
    }
    for (int k = 0; k < 4; ++k) {
        rows[k] = __builtin_shufflevector(b[k], b[k + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        rows[k + 4] = __builtin_shufflevector(b[k], b[k + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }
}

// Inlined whole into each caller, so that the AVX2 one is compiled for AVX2.
[[gnu::always_inline]] inline void seedLanesInlined(uint32_t first, uint32_t* const* states) {
    static_assert(BlockWords % SeedLanes == 0);
    TSeedLanes x;
    for (int lane = 0; lane < SeedLanes; ++lane)
        x[lane] = first + uint32_t(lane);
    TSeedLanes rows[SeedLanes];
    for (int i = 0; i < BlockWords; i += SeedLanes) {
        for (int k = 0; k < SeedLanes; ++k) {
            if (i + k > 0)
                x = seedStep(x, uint32_t(i + k));
            rows[k] = x;
        }
        transpose(rows);
        for (int lane = 0; lane < SeedLanes; ++lane)
            std::memcpy(states[lane] + i, &rows[lane], sizeof rows[lane]);
    }
}

} // namespace

void twistAndTemperFour(uint32_t* state, uint32_t* block) { twistAndTemperBy<4>(state, block); }

#if defined(__GNUC__) && defined(__x86_64__)
bool hasEightWordPath() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

__attribute__((target("avx2"))) void twistAndTemperEight(uint32_t* state, uint32_t* block) {
    twistAndTemperBy<8>(state, block);
}

bool hasSixteenWordPath() {
    static const bool avx512 = __builtin_cpu_supports("avx512f");
    return avx512;
}

__attribute__((target("avx512f"))) void twistAndTemperSixteen(uint32_t* state, uint32_t* block) {
    twistAndTemperBy<16>(state, block);
}

namespace {
__attribute__((target("avx2"))) void seedLanesEight(uint32_t first, uint32_t* const* states) {
    seedLanesInlined(first, states);
}
} // namespace
#else
bool hasEightWordPath() { return false; }
void twistAndTemperEight(uint32_t* state, uint32_t* block) { twistAndTemperBy<4>(state, block); }
bool hasSixteenWordPath() { return false; }
void twistAndTemperSixteen(uint32_t* state, uint32_t* block) { twistAndTemperBy<4>(state, block); }
namespace {
void seedLanesEight(uint32_t first, uint32_t* const* states) {
    seedLanesInlined(first, states);
}
} // namespace
#endif

void seedLanesAnywhere(uint32_t first, uint32_t* const* states) {
    seedLanesInlined(first, states);
}

void seedLanes(uint32_t first, uint32_t* const* states) {
    if (hasEightWordPath())
        seedLanesEight(first, states);
    else
        seedLanesAnywhere(first, states);
}

void twistAndTemper(uint32_t* state, uint32_t* block) {
    if (hasSixteenWordPath())
        twistAndTemperSixteen(state, block);
    else if (hasEightWordPath())
        twistAndTemperEight(state, block);
    else
        twistAndTemperFour(state, block);
}

} // namespace zelvorn::mersenne
