/*
 * Works the links out from the grid's cells on each call, so what it returns is true only of the
 * matrix as it stood then. nodeLinks holds the link rule; walkLinks spreads breadth-first over it,
 * reachFromSan turns that walk into distances and ways back, and setTrueBackDirs writes the ways
 * back into the cells. connectorEnds reads the same pattern from the connector's side. Cells are
 * named by row-major index, which index / width and index % width turn back into row and column.
 */
#include "SystemLinks.h"

namespace zelvorn {

// Nodes stand two cells apart: from (4, 4) the step down wants a vertical connector at (5, 4) and
// a node at (6, 4).
TLinks nodeLinks(const TMatrix& matrix, int32_t row, int32_t col) {
    TLinks links;
    if (!matrix.insideGrid(row, col))
        return links;
    for (const TLinkStep& step : LinkSteps) {
        // The far cell is tested first: without it the row-major list would wrap
        // a row edge onto the neighbouring row, or reach past the grid.
        if (!matrix.insideGrid(row + 2 * step.Rows, col + 2 * step.Columns))
            continue;
        // Lies between two cells already known to be inside the grid, so it needs no test of its
        // own.
        const int connector = matrix.indexOf(row + step.Rows, col + step.Columns);
        if (matrix.CellList[connector].NodeType != step.Connector)
            continue;
        const int linked = matrix.indexOf(row + 2 * step.Rows, col + 2 * step.Columns);
        if (isNode(matrix.CellList[linked].NodeType))
            links.Items[size_t(links.Count++)] = {connector, linked, step.Direction};
    }
    return links;
}

std::optional<TConnectorEnds> connectorEnds(const TMatrix& matrix, int32_t row, int32_t col) {
    if (!matrix.insideGrid(row, col))
        return std::nullopt;
    const int32_t type = matrix.cell(row, col).NodeType;
    if (!isConnector(type))
        return std::nullopt;
    // A vertical connector joins the cells above and below it, a horizontal one those at its
    // sides.
    const bool vertical = type == ntVertConnector;
    const int32_t rowStep = vertical ? 1 : 0, colStep = vertical ? 0 : 1;
    if (!matrix.insideGrid(row - rowStep, col - colStep) ||
        !matrix.insideGrid(row + rowStep, col + colStep))
        return std::nullopt;
    const int before = matrix.indexOf(row - rowStep, col - colStep);
    const int after = matrix.indexOf(row + rowStep, col + colStep);
    if (!isNode(matrix.CellList[before].NodeType) || !isNode(matrix.CellList[after].NodeType))
        return std::nullopt;
    return TConnectorEnds{before, after};
}

int startingSan(const TMatrix& matrix) {
    const int cells = matrix.GridWidth() * matrix.GridHeight();
    for (int index = 0; index < cells; ++index) {
        const TMatrixCell& cell = matrix.CellList[index];
        if (cell.NodeType == ntSAN && cell.NodeNumber == 1)
            return index;
    }
    return -1;
}

// `start` must be a valid index and `seen` must have an entry for each cell; neither is tested.
std::vector<int> walkLinks(const TMatrix& matrix, int start, std::vector<bool>& seen,
                           const std::function<void(int from, const TLink& link)>& met) {
    const int32_t width = matrix.GridWidth();
    std::vector<int> order{start};
    seen[size_t(start)] = true;
    // `order` is both the queue and the result. It grows inside the loop, so it is walked by
    // index, which push_back cannot invalidate.
    for (size_t next = 0; next < order.size(); ++next) {
        const int node = order[next];
        for (const TLink& link : nodeLinks(matrix, node / width, node % width)) {
            if (seen[size_t(link.Node)])
                continue;
            // Marked when met, not when its turn comes; otherwise a node linked to two nodes of
            // the same distance would be queued twice.
            seen[size_t(link.Node)] = true;
            if (met)
                met(node, link);
            order.push_back(link.Node);
        }
    }
    return order;
}

TSanReach reachFromSan(const TMatrix& matrix, int without) {
    TSanReach reach;
    const size_t cells = size_t(matrix.GridWidth() * matrix.GridHeight());
    reach.Steps.assign(cells, -1);
    reach.Nearer.assign(cells, -1);
    reach.Toward.assign(cells, dirNone);
    reach.San = startingSan(matrix);
    // The per-cell lists already have their full length here, so reached() can be asked of any
    // cell and answers false.
    if (reach.San < 0 || reach.San == without)
        return reach;
    std::vector<bool> seen(cells, false);
    // Marked as seen beforehand, the node is never entered and its Steps stay -1.
    if (without >= 0)
        seen[size_t(without)] = true;
    reach.Steps[size_t(reach.San)] = 0;
    reach.Order = walkLinks(matrix, reach.San, seen, [&reach](int from, const TLink& link) {
        // `from` was given its own steps before it was queued, so the count builds up from the
        // SAN's 0.
        reach.Steps[size_t(link.Node)] = reach.Steps[size_t(from)] + 1;
    });
    // The walk met each node first from whichever neighbour it took first; the
    // way back is chosen from the node itself, in the link rule's order.
    const int32_t width = matrix.GridWidth();
    for (size_t next = 1; next < reach.Order.size(); ++next) {
        const int node = reach.Order[next];
        for (const TLink& link : nodeLinks(matrix, node / width, node % width)) {
            // A node 3 links away takes its first neighbour at 2; with such neighbours both below
            // and to the left, the one below wins.
            if (link.Node != without &&
                reach.Steps[size_t(link.Node)] == reach.Steps[size_t(node)] - 1) {
                reach.Nearer[size_t(node)] = link.Node;
                reach.Toward[size_t(node)] = link.Direction;
                break;
            }
        }
    }
    return reach;
}

std::vector<int> setTrueBackDirs(TMatrix& matrix) {
    // The walk reads node types and numbers, which the loop leaves unchanged, so one walk serves
    // all cells.
    const TSanReach reach = reachFromSan(matrix);
    std::vector<int> changed;
    for (int index = 0; index < int(reach.Steps.size()); ++index) {
        TMatrixCell& cell = matrix.CellList[index];
        if (!isNode(cell.NodeType) || cell.BackDir == reach.Toward[size_t(index)])
            continue;
        cell.BackDir = reach.Toward[size_t(index)];
        const int nearer = reach.Nearer[size_t(index)];
        cell.ParentType = nearer >= 0 ? matrix.CellList[nearer].NodeType : ntEmpty;
        changed.push_back(index);
    }
    return changed;
}

} // namespace zelvorn
