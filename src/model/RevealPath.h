#pragma once

#include "Matrix.h"

#include <vector>

namespace zelvorn {

// The cells between the root of a system and one of its cells, found by
// following BackDir two cells at a time.
struct TRevealPath {
    // The nodes and connectors walked, starting at the cell asked for.
    std::vector<int> Cells;
    // True when the walk ended at a SAN with no BackDir; false when a link
    // left the grid, pointed at no node or went round.
    bool ReachesSan = false;
};

// The path from the SAN to the node or connector at (row, col). A connector's
// path is the connector and the path of the node on its SAN side. Empty for
// any other cell and outside the grid.
TRevealPath pathFromSan(const TMatrix& matrix, int32_t row, int32_t col);

} // namespace zelvorn
