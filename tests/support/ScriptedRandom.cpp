/*
 * Hands out scripted draws in order and logs each range asked for, throwing when the script runs
 * out or a draw does not fit.
 */
#include "ScriptedRandom.h"

#include <string>

namespace zelvorn::test {

int32_t ScriptedRandom::Random(int32_t n) {
    m_asked.push_back(n);
    if (m_draws.empty())
        throw std::logic_error("scripted random source ran out after " +
                               std::to_string(m_asked.size() - 1) + " draws");
    const int32_t draw = m_draws.front();
    m_draws.pop_front();
    // For n = 6, draws 0 to 5 pass and 6 throws.
    if (draw < 0 || draw >= n)
        throw std::logic_error("scripted draw " + std::to_string(draw) + " is outside 0.." +
                               std::to_string(n - 1));
    return draw;
}

} // namespace zelvorn::test
