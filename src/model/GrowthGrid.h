#pragma once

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
    static constexpr int MaxStride = MaxGridSize + 2 * Border;
    static constexpr int Cells = MaxStride * MaxStride;

    // Every cell of a width × height grid free, the frame taken.
    void Reset(int32_t width, int32_t height);
    bool Fits(int32_t width, int32_t height) const {
        return width == m_width && height == m_height;
    }

    int Stride() const { return m_stride; }
    int CellAt(int32_t row, int32_t col) const {
        return (row + Border) * m_stride + col + Border;
    }
    int32_t RowOf(int cell) const { return cell / m_stride - Border; }
    int32_t ColOf(int cell) const { return cell % m_stride - Border; }
    // The record number of a cell in the cell list.
    int IndexOf(int cell) const { return RowOf(cell) * m_width + ColOf(cell); }

    bool IsFree(int cell) const { return m_taken[size_t(cell)] == 0; }
    void Take(int cell) {
        m_taken[size_t(cell)] = 1;
        m_takenCells[size_t(m_takenCount++)] = static_cast<uint16_t>(cell);
    }
    // Frees what the attempt took; the frame stays.
    void FreeTaken() {
        for (int i = 0; i < m_takenCount; ++i)
            m_taken[m_takenCells[size_t(i)]] = 0;
        m_takenCount = 0;
    }

private:
    std::array<uint8_t, Cells> m_taken{};
    std::array<uint16_t, Cells> m_takenCells{};
    int m_takenCount = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int m_stride = MaxStride;
};

} // namespace zelvorn
