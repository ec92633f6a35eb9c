// GCC notes that eight-word vectors pass differently without AVX; they are
// never passed, since everything that handles them is inlined (the seeding
// step in the header included).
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

} // namespace

void seedLanes(uint32_t first, uint32_t* const* states) {
    using TLanes = uint32_t __attribute__((vector_size(4 * SeedLanes)));
    TLanes x;
    for (int lane = 0; lane < SeedLanes; ++lane)
        x[lane] = first + uint32_t(lane);
    for (int i = 0; i < BlockWords; ++i) {
        if (i > 0)
            x = seedStep(x, uint32_t(i));
        for (int lane = 0; lane < SeedLanes; ++lane)
            states[lane][i] = x[lane];
    }
}

void twistAndTemperFour(uint32_t* state, uint32_t* block) { twistAndTemperBy<4>(state, block); }

#if defined(__GNUC__) && defined(__x86_64__)
bool hasEightWordPath() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

__attribute__((target("avx2"))) void twistAndTemperEight(uint32_t* state, uint32_t* block) {
    twistAndTemperBy<8>(state, block);
}
#else
bool hasEightWordPath() { return false; }
void twistAndTemperEight(uint32_t* state, uint32_t* block) { twistAndTemperBy<4>(state, block); }
#endif

void twistAndTemper(uint32_t* state, uint32_t* block) {
    if (hasEightWordPath())
        twistAndTemperEight(state, block);
    else
        twistAndTemperFour(state, block);
}

} // namespace zelvorn::mersenne
