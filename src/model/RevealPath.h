#pragma once

#include "Matrix.h"
#include "SystemLinks.h"

#include <vector>

namespace zelvorn {

// The cells between the SAN numbered 1 and one of its cells, along the
// shortest chain of links.
struct TRevealPath {
    // The nodes and connectors walked, starting at the cell asked for and
    // ending at the SAN; only the cell itself when no links lead there.
    std::vector<int> Cells;
    // True when the links lead from the cell to the SAN numbered 1.
    bool ReachesSan = false;
};

// The path from the SAN to the node or connector at (row, col). A connector's
// path is the connector and the path of the node it joins that lies nearer the
// SAN. Empty for any other cell and outside the grid.
TRevealPath pathFromSan(const TMatrix& matrix, int32_t row, int32_t col);
// The same with the walk from the SAN already made, for many paths at once.
TRevealPath pathFromSan(const TMatrix& matrix, const TSanReach& reach, int32_t row, int32_t col);

} // namespace zelvorn
