#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zelvorn {

// Every roll of generation and of the Cell Properties dialog draws from one
// source, in a fixed order, so a seed means the same system everywhere.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A whole number drawn uniformly from 0..n-1 (0 when n < 1).
    virtual int32_t Random(int32_t n) = 0;
    // Starts the stream afresh: the draws that follow depend on `seed` alone.
    virtual void reseed(uint32_t seed) = 0;

    int32_t RollDie() { return Random(6) + 1; }
    // The first die is drawn first.
    int32_t RollTwoDice() {
        const int32_t first = RollDie();
        return first + RollDie();
    }
    bool Coin() { return Random(2) == 1; }
};

// The rolls on any source type. Generation calls these with the concrete
// MersenneRandom, whose Random() then needs no virtual call and inlines.
template <class Source> [[gnu::always_inline]] inline int32_t RollDie(Source& random) {
    return random.Random(6) + 1;
}
template <class Source> [[gnu::always_inline]] inline int32_t RollTwoDice(Source& random) {
    const int32_t first = RollDie(random);
    return first + RollDie(random);
}
template <class Source> [[gnu::always_inline]] inline bool Coin(Source& random) {
    return random.Random(2) == 1;
}
// The coin flipped only when `flip`, false otherwise.
template <class Source> [[gnu::always_inline]] inline bool coinWhen(Source& random, bool flip) {
    return flip && Coin(random);
}

// The 32-bit Mersenne Twister: the sequence of std::mt19937 for the same seed,
// scaled by multiplication rather than through a standard distribution, whose
// output differs between standard libraries. The 624 words of a block are
// renewed and tempered together, in loops the compiler may turn into vector
// code, so a draw is one load and one multiplication.
class MersenneRandom final : public RandomSource {
public:
    explicit MersenneRandom(uint32_t seed);

    void reseed(uint32_t seed) override;

    [[gnu::always_inline]] int32_t Random(int32_t n) override {
        if (n < 1)
            return 0;
        return static_cast<int32_t>((uint64_t(next()) * uint64_t(n)) >> 32);
    }

    // The next raw 32-bit output.
    [[gnu::always_inline]] uint32_t next() {
        if (m_next == BlockSize)
            refill();
        return m_block[m_next++];
    }

    // The coin flipped only when `flip`, false otherwise, without a branch on
    // `flip`: growth asks this for every side of a node, and whether a side has
    // room is as hard to foresee as the coin.
    [[gnu::always_inline]] bool coinWhen(bool flip) {
        if ((m_next == BlockSize) & flip)
            refill();
        const uint32_t raw = m_block[size_t(m_next)]; // the spare word when m_next is at the end
        m_next += flip;
        return flip & (raw >> 31);
    }

    // Same seed and same number of draws since: the same position in the sequence.
    bool operator==(const MersenneRandom& other) const {
        return m_next == other.m_next && m_state == other.m_state;
    }

private:
    static constexpr int BlockSize = 624;

    void refill();

    std::array<uint32_t, BlockSize> m_state{};
    // m_state tempered, the outputs, and a spare word that stays zero. Read only
    // after a refill, so a new seed leaves the old words in place.
    std::array<uint32_t, BlockSize + 1> m_block{};
    int m_next = BlockSize;
};

[[gnu::always_inline]] inline bool coinWhen(MersenneRandom& random, bool flip) {
    return random.coinWhen(flip);
}

// A seed from the time of day in milliseconds, as the desktop program uses at start.
uint32_t seedFromClock();

} // namespace zelvorn
