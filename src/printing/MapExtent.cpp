/*
 * Finds the used part of the grid in one pass, widening the bounds at each cell that is not empty.
 */
#include "MapExtent.h"

#include <algorithm>

namespace zelvorn {

MapExtent MapExtent::of(const TMatrix& matrix) {
    MapExtent extent;
    for (int32_t row = 0; row < matrix.GridHeight(); ++row) {
        for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
            if (matrix.cell(row, col).NodeType == ntEmpty)
                continue;
            // Cells in use at (3, 5) and (7, 2) give columns 2 to 5 and MaxRow 7.
            extent.MinCol = std::min(extent.MinCol, col);
            extent.MaxCol = std::max(extent.MaxCol, col);
            extent.MaxRow = std::max(extent.MaxRow, row);
        }
    }
    return extent;
}

} // namespace zelvorn
