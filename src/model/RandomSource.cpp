#include "RandomSource.h"

#include <ctime>

namespace zelvorn {

namespace {

// The constants of MT19937.
constexpr int Shift = 397;
constexpr uint32_t UpperMask = 0x80000000u;
constexpr uint32_t LowerMask = 0x7fffffffu;
constexpr uint32_t TwistMatrix = 0x9908b0dfu;

// One step of the recurrence: the new word from the one it replaces, the next
// one and the one `Shift` further on.
inline uint32_t twist(uint32_t current, uint32_t next, uint32_t far) {
    const uint32_t y = (current & UpperMask) | (next & LowerMask);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & TwistMatrix);
}

inline uint32_t temper(uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

} // namespace

MersenneRandom::MersenneRandom(uint32_t seed) {
    reseed(seed);
}

void MersenneRandom::reseed(uint32_t seed) {
    // The seeding of std::mt19937.
    m_state[0] = seed;
    for (int i = 1; i < BlockSize; ++i) {
        const uint32_t previous = m_state[size_t(i - 1)];
        m_state[size_t(i)] = 1812433253u * (previous ^ (previous >> 30)) + uint32_t(i);
    }
    m_next = BlockSize;
}

// The whole block at once, in three loops by where a word's far partner lies:
// in the old state, among the words already renewed (227 or more back, so
// each loop reads only what the one-word-at-a-time algorithm would have seen
// and the compiler may take them several words a step), and the last word,
// whose next one is the first. Tempering is a loop of its own.
void MersenneRandom::refill() {
    std::array<uint32_t, BlockSize>& mt = m_state;
    size_t i = 0;
    for (; i < BlockSize - Shift; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + Shift]);
    for (; i < BlockSize - 1; ++i)
        mt[i] = twist(mt[i], mt[i + 1], mt[i + Shift - BlockSize]);
    mt[BlockSize - 1] = twist(mt[BlockSize - 1], mt[0], mt[Shift - 1]);
    for (size_t j = 0; j < BlockSize; ++j)
        m_block[j] = temper(mt[j]);
    m_next = 0;
}

// Milliseconds since local midnight, as the clock on the wall shows them.
uint32_t seedFromClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const long seconds = (local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec;
    return static_cast<uint32_t>(seconds * 1000 + now.tv_nsec / 1000000);
}

} // namespace zelvorn
