#pragma once

#include "model/RandomSource.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zelvorn::test {

// A random source that answers from a script and records what was asked, so a
// test can state the exact draws a routine makes. Running past the script fails.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int32_t> draws) : m_draws(draws) {}

    void push(int32_t draw) { m_draws.push_back(draw); }
    // Queues the raw draw that makes RollDie() give `face`.
    void pushDie(int32_t face) { push(face - 1); }

    int32_t Random(int32_t n) override;
    // Seeding changes no scripted draw; the seeds are recorded.
    void reseed(uint32_t seed) override { m_seeds.push_back(seed); }
    const std::vector<uint32_t>& seeds() const { return m_seeds; }

    // The ranges asked for, in order.
    const std::vector<int32_t>& asked() const { return m_asked; }
    size_t remaining() const { return m_draws.size(); }

private:
    std::deque<int32_t> m_draws;
    std::vector<int32_t> m_asked;
    std::vector<uint32_t> m_seeds;
};

} // namespace zelvorn::test
