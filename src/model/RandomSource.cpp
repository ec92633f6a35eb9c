#include "RandomSource.h"

#include "MersenneBlock.h"

#include <algorithm>
#include <ctime>

namespace zelvorn {

TMersenneRandom::TMersenneRandom(uint32_t seed) {
    reseed(seed);
}

void TMersenneRandom::reseed(uint32_t seed) {
    static_assert(BlockSize == mersenne::BlockWords);
    // The seeding of std::mt19937.
    m_state[0] = seed;
    for (int i = 1; i < BlockSize; ++i)
        m_state[size_t(i)] = mersenne::seedStep(m_state[size_t(i - 1)], uint32_t(i));
    m_next = BlockSize;
}

std::vector<TMersenneRandom> TMersenneRandom::consecutive(uint32_t first, int count) {
    std::vector<TMersenneRandom> sources(size_t(std::max(count, 0)), TMersenneRandom());
    reseedConsecutive(first, sources);
    return sources;
}

void TMersenneRandom::reseedConsecutive(uint32_t first, std::span<TMersenneRandom> sources) {
    // Where the lanes past the last source write; nothing reads it.
    std::array<uint32_t, BlockSize> unused;
    for (size_t done = 0; done < sources.size(); done += mersenne::SeedLanes) {
        std::array<uint32_t*, mersenne::SeedLanes> states;
        for (size_t lane = 0; lane < states.size(); ++lane) {
            states[lane] = done + lane < sources.size() ? sources[done + lane].m_state.data()
                                                        : unused.data();
        }
        mersenne::seedLanes(first + uint32_t(done), states.data());
    }
    for (TMersenneRandom& source : sources)
        source.m_next = BlockSize;
}

void TMersenneRandom::refill() {
    mersenne::twistAndTemper(m_state.data(), m_block.data());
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
