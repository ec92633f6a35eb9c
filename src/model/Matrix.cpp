/*
 * Finds the largest node number on the grid; connectors, numbered -1, never raise it above 0.
 */
#include "Matrix.h"

#include <algorithm>

namespace zelvorn {

int32_t TMatrix::highestNodeNumber() const {
    int32_t highest = 0;
    const int cells = Settings.GridWidth * Settings.GridHeight;
    for (int i = 0; i < cells; ++i)
        highest = std::max(highest, CellList[i].NodeNumber);
    return highest;
}

} // namespace zelvorn
