/*
 * Follows the Nearer links of a TSanReach from one cell back to the SAN and writes down the cells
 * passed. The shorter overload looks at the cell first, so an unsuitable one costs no walk over
 * the matrix, then hands its fresh TSanReach to the longer one. ReachesSan turns true only once
 * the chain has been followed to its end.
 */
#include "RevealPath.h"

#include "RevealSet.h"

namespace zelvorn {

TRevealPath pathFromSan(const TMatrix& matrix, int32_t row, int32_t col) {
    if (!matrix.insideGrid(row, col) || !isRevealable(matrix.cell(row, col).NodeType))
        return {};
    return pathFromSan(matrix, reachFromSan(matrix), row, col);
}

TRevealPath pathFromSan(const TMatrix& matrix, const TSanReach& reach, int32_t row, int32_t col) {
    TRevealPath path;
    if (!matrix.insideGrid(row, col))
        return path;
    const int start = matrix.indexOf(row, col);
    const int32_t type = matrix.CellList[start].NodeType;
    int node = start;
    if (isConnector(type)) {
        path.Cells.push_back(start);
        const std::optional<TConnectorEnds> ends = connectorEnds(matrix, row, col);
        if (!ends)
            return path;
        const auto [first, second] = *ends;
        if (!reach.reached(first) && !reach.reached(second))
            return path;
        // Steps decides only when both ends were reached; a tie goes to first.
        node = !reach.reached(second) || (reach.reached(first) &&
                                          reach.Steps[size_t(first)] <= reach.Steps[size_t(second)])
                   ? first
                   : second;
    } else if (!isNode(type)) {
        return path;
    }
    path.Cells.push_back(node);
    if (!reach.reached(node))
        return path;
    const int32_t width = matrix.GridWidth();
    for (int nearer = reach.Nearer[size_t(node)]; nearer >= 0;
         node = nearer, nearer = reach.Nearer[size_t(node)]) {
        // Two linked nodes lie two cells apart, their connector half way.
        const int32_t betweenRow = (node / width + nearer / width) / 2;
        // In a grid 10 wide, nodes 23 and 43 give row (2 + 4) / 2 = 3 and column 3, so cell 33.
        const int32_t betweenCol = (node % width + nearer % width) / 2;
        path.Cells.push_back(matrix.indexOf(betweenRow, betweenCol));
        path.Cells.push_back(nearer);
    }
    path.ReachesSan = true;
    return path;
}

} // namespace zelvorn
