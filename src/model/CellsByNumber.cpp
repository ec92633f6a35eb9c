#include "CellsByNumber.h"

#include <algorithm>

namespace zelvorn {

std::vector<TNumberedCell> cellsByNumber(const TMatrix& matrix) {
    std::vector<TNumberedCell> cells;
    for (int32_t row = 0; row < matrix.GridHeight(); ++row) {
        for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
            const int32_t number = matrix.cell(row, col).NodeNumber;
            if (number > 0)
                cells.push_back({number, row, col});
        }
    }
    // Collected in grid order, so a stable sort keeps it among equal numbers.
    std::stable_sort(
        cells.begin(), cells.end(),
        [](const TNumberedCell& a, const TNumberedCell& b) { return a.Number < b.Number; });
    return cells;
}

} // namespace zelvorn
