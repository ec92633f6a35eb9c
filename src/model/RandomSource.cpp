#include "RandomSource.h"

#include "MersenneBlock.h"

#include <QTime>

namespace zelvorn {

TMersenneRandom::TMersenneRandom(uint32_t seed) {
    reseed(seed);
}

void TMersenneRandom::reseed(uint32_t seed) {
    static_assert(BlockSize == mersenne::BlockWords);
    // The seeding of std::mt19937.
    m_state[0] = seed;
    for (int i = 1; i < BlockSize; ++i) {
        const uint32_t previous = m_state[size_t(i - 1)];
        m_state[size_t(i)] = 1812433253u * (previous ^ (previous >> 30)) + uint32_t(i);
    }
    m_block.fill(0);
    m_next = BlockSize;
}

void TMersenneRandom::refill() {
    mersenne::twistAndTemper(m_state.data(), m_block.data());
    m_next = 0;
}

uint32_t seedFromClock() {
    return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace zelvorn
