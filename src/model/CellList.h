#pragma once

#include "MatrixCell.h"
#include "Vocabulary.h"

#include <vector>

namespace zelvorn {

// The fixed list of CellCount records, read as a grid in row-major order with the
// grid width as row stride. Made once; only ever rewritten in place.
class TCellList {
public:
    TCellList();

    // Unchecked access for the hot paths; callers keep the index inside the list.
    TMatrixCell& operator[](int index) { return m_cells[static_cast<size_t>(index)]; }
    const TMatrixCell& operator[](int index) const { return m_cells[static_cast<size_t>(index)]; }

    // Checked access: an index outside 0..CellCount-1 throws std::out_of_range.
    TMatrixCell& at(int index);
    const TMatrixCell& at(int index) const;

    int count() const { return CellCount; }

    // Empties all CellCount records, those outside the grid included.
    void ClearCells();

    bool operator==(const TCellList&) const = default;

private:
    std::vector<TMatrixCell> m_cells;
};

} // namespace zelvorn
