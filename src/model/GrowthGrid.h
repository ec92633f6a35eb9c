#pragma once

#include "Limits.h"
#include "Vocabulary.h"

#include <array>
#include <cstdint>

namespace zelvorn {

// Which cells of the grid the current attempt has taken (node, pending cell or
// connector), one byte per cell, framed by two rows and columns that count as
// taken: the room tests then need no test of the grid's edges.
class TGrowthGrid {
public:
    static constexpr int Border = 2;
    static constexpr int MaxStride = GridSizeLimits.Max + 2 * Border;
    static constexpr int Cells = MaxStride * MaxStride;

    // Every cell of a width × height grid free, the frame taken.
    void reset(int32_t width, int32_t height);
    bool fits(int32_t width, int32_t height) const {
        return width == m_width && height == m_height;
    }

    int stride() const { return m_stride; }
    int cellAt(int32_t row, int32_t col) const {
        return (row + Border) * m_stride + col + Border;
    }
    // The cell next to `cell` in direction `dir` (dirNone: the cell itself).
    int toward(int cell, int32_t dir) const { return cell + m_toward[size_t(dir)]; }
    int32_t rowOf(int cell) const { return framedRowOf(cell) - Border; }
    int32_t colOf(int cell) const { return cell - framedRowOf(cell) * m_stride - Border; }
    // The record number of a cell in the cell list: (row * width) + column.
    int indexOf(int cell) const {
        return cell - framedRowOf(cell) * (2 * Border) - Border * (m_width + 1);
    }

    bool isFree(int cell) const { return m_use[size_t(cell)] == TUse::Free; }
    // Both free, tested without a jump between the two.
    bool areFree(int first, int second) const {
        return (uint8_t(m_use[size_t(first)]) | uint8_t(m_use[size_t(second)])) == 0;
    }
    void take(int cell) { m_use[size_t(cell)] = TUse::Taken; }
    // take(cell) when `take`, with no branch on it.
    void takeWhen(int cell, bool take) {
        m_use[size_t(cell)] = TUse(uint8_t(m_use[size_t(cell)]) | uint8_t(take));
    }
    void free(int cell) { m_use[size_t(cell)] = TUse::Free; }

private:
    // cell / m_stride, by a multiplication: a kept attempt asks it for every
    // record it writes, and a division costs ten times as much. Exact for any
    // cell of the grid, since Cells * m_stride stays far below 2^32.
    int framedRowOf(int cell) const {
        return int((uint64_t(uint32_t(cell)) * m_strideReciprocal) >> 32);
    }
    static constexpr uint64_t reciprocal(int stride) {
        return ((uint64_t(1) << 32) + uint64_t(stride) - 1) / uint64_t(stride);
    }

    // Not a character type, so that writing it does not make the compiler
    // reload everything else from memory.
    enum class TUse : uint8_t { Free = 0, Taken = 1 };

    std::array<TUse, Cells> m_use{};
    int32_t m_width = 0;
    int32_t m_height = 0;
    int m_stride = MaxStride;
    uint64_t m_strideReciprocal = reciprocal(MaxStride);
    std::array<int, 5> m_toward{}; // by direction: none, up, right, down, left
};

} // namespace zelvorn
