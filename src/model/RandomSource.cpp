#include "RandomSource.h"

#include <QTime>

#include <cstring>

namespace zelvorn {

namespace {

// The constants of MT19937.
constexpr int Words = 624;
constexpr int Shift = 397;
constexpr uint32_t UpperMask = 0x80000000u;
constexpr uint32_t LowerMask = 0x7fffffffu;
constexpr uint32_t TwistMatrix = 0x9908b0dfu;

// Four words at a time; the compiler keeps this in SSE registers.
using TFourWords = uint32_t __attribute__((vector_size(16)));

TFourWords LoadFour(const uint32_t* words) {
    TFourWords four;
    std::memcpy(&four, words, sizeof four);
    return four;
}

void StoreFour(uint32_t* words, TFourWords four) { std::memcpy(words, &four, sizeof four); }

// One step of the recurrence, for one word or four side by side.
template <class T> T Twist(T current, T next, T far) {
    const T y = (current & UpperMask) | (next & LowerMask);
    return far ^ (y >> 1) ^ (-(y & 1u) & TwistMatrix);
}

template <class T> T Temper(T y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

} // namespace

TMersenneRandom::TMersenneRandom(uint32_t seed) {
    m_state[0] = seed;
    for (int i = 1; i < Words; ++i) {
        const uint32_t previous = m_state[size_t(i - 1)];
        m_state[size_t(i)] = 1812433253u * (previous ^ (previous >> 30)) + uint32_t(i);
    }
    m_block.fill(0);
}

void TMersenneRandom::Refill() {
    uint32_t* mt = m_state.data();
    // Words below Words - Shift take their far partner from the old block, the
    // rest from words already renewed; each group of four reads only words that
    // the same pass of the plain loop would have seen.
    int i = 0;
    for (; i + 4 <= Words - Shift; i += 4)
        StoreFour(mt + i, Twist(LoadFour(mt + i), LoadFour(mt + i + 1), LoadFour(mt + i + Shift)));
    for (; i < Words - Shift; ++i)
        mt[i] = Twist(mt[i], mt[i + 1], mt[i + Shift]);
    for (; i + 4 <= Words - 1; i += 4)
        StoreFour(mt + i,
                  Twist(LoadFour(mt + i), LoadFour(mt + i + 1), LoadFour(mt + i + Shift - Words)));
    for (; i < Words - 1; ++i)
        mt[i] = Twist(mt[i], mt[i + 1], mt[i + Shift - Words]);
    mt[Words - 1] = Twist(mt[Words - 1], mt[0], mt[Shift - 1]);

    for (int j = 0; j < Words; j += 4)
        StoreFour(m_block.data() + j, Temper(LoadFour(mt + j)));
    m_next = 0;
}

uint32_t SeedFromClock() {
    return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace zelvorn
