#pragma once

#include "GrowthGrid.h"

#include <array>
#include <bit>
#include <cstdint>

namespace zelvorn {

// The pending cells of an attempt with what each was grown from. The first one
// in row-major order is found without a scan of the grid: one bit per cell of
// the framed grid (whose order is the grid's), one summary bit per word of bits.
class TPendingCells {
public:
    struct TPending {
        uint8_t ParentType = 0;
        uint8_t BackDir = 0;
        uint16_t Depth = 0; // steps from the starting SAN along BackDir links
    };

    void mark(int cell, TPending pending) { markWhen(cell, pending, true); }

    // mark(cell, pending) when `mark`, with no branch on it.
    void markWhen(int cell, TPending pending, bool mark) {
        m_pending[size_t(mark ? cell : Scratch)] = pending;
        const auto at = static_cast<uint32_t>(cell);
        m_bits[at / 64] |= uint64_t(mark) << (at % 64);
        m_summary[at / 4096] |= uint64_t(mark) << (at / 64 % 64);
    }

    // The first pending cell in row-major order, or -1 when none is left.
    int first() const {
        for (int s = 0; s < SummaryWords; ++s) {
            if (m_summary[size_t(s)] != 0) {
                const int word = s * 64 + std::countr_zero(m_summary[size_t(s)]);
                return word * 64 + std::countr_zero(m_bits[size_t(word)]);
            }
        }
        return -1;
    }

    // Removes a pending cell and answers what it was grown from.
    TPending take(int cell) {
        const auto at = static_cast<uint32_t>(cell);
        uint64_t& bits = m_bits[at / 64];
        bits &= ~(uint64_t(1) << (at % 64));
        m_summary[at / 4096] &= ~(uint64_t(bits == 0) << (at / 64 % 64));
        return m_pending[at];
    }

    // Calls visit(cell, pending) for each pending cell in row-major order.
    template <class Visit> void forEach(Visit visit) const {
        for (int word = 0; word < Words; ++word) {
            for (uint64_t bits = m_bits[size_t(word)]; bits != 0; bits &= bits - 1) {
                const int cell = word * 64 + std::countr_zero(bits);
                visit(cell, m_pending[size_t(cell)]);
            }
        }
    }

    void clear() {
        m_bits.fill(0);
        m_summary.fill(0);
    }

private:
    static constexpr int Words = (TGrowthGrid::Cells + 63) / 64;
    static constexpr int SummaryWords = (Words + 63) / 64;

    std::array<uint64_t, Words> m_bits{};
    std::array<uint64_t, SummaryWords> m_summary{};
    static constexpr int Scratch = TGrowthGrid::Cells; // where markWhen writes when it does not mark
    std::array<TPending, TGrowthGrid::Cells + 1> m_pending{};
};

} // namespace zelvorn
