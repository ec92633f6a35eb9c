#pragma once

#include "model/Matrix.h"

#include <cstdint>
#include <vector>

namespace zelvorn::test {

// The indices of the grid's cells of one kind, in row-major order.
inline std::vector<int> cellsWhere(const TMatrix& matrix, bool (*kind)(int32_t)) {
    std::vector<int> cells;
    for (int32_t row = 0; row < matrix.GridHeight(); ++row)
        for (int32_t col = 0; col < matrix.GridWidth(); ++col)
            if (kind(matrix.cell(row, col).NodeType))
                cells.push_back(matrix.indexOf(row, col));
    return cells;
}

} // namespace zelvorn::test
