#pragma once

#include <cstdint>
#include <random>

namespace zelvorn {

// Every roll of generation and of the Cell Properties dialog draws from one
// source, in a fixed order, so a seed means the same system everywhere.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;

    // A whole number drawn uniformly from 0..n-1 (0 when n < 1).
    virtual int32_t Random(int32_t n) = 0;
    // Starts the stream afresh: the draws that follow depend on `seed` alone.
    virtual void Seed(uint32_t seed) = 0;

    int32_t RollDie() { return Random(6) + 1; }
    // The first die is drawn first.
    int32_t RollTwoDice() {
        const int32_t first = RollDie();
        return first + RollDie();
    }
    bool Coin() { return Random(2) == 1; }
};

// 32-bit Mersenne Twister, scaled by multiplication rather than through a
// standard distribution, whose output differs between standard libraries.
class TMersenneRandom final : public TRandomSource {
public:
    explicit TMersenneRandom(uint32_t seed) : m_engine(seed) {}

    void Seed(uint32_t seed) override { m_engine.seed(seed); }

    int32_t Random(int32_t n) override {
        if (n < 1)
            return 0;
        return static_cast<int32_t>((uint64_t(m_engine()) * uint64_t(n)) >> 32);
    }

private:
    std::mt19937 m_engine;
};

// A seed from the time of day in milliseconds, as the desktop program uses at start.
uint32_t SeedFromClock();

} // namespace zelvorn
