#include "RevealPath.h"

namespace zelvorn {

namespace {

struct TOffset {
    int32_t Rows = 0;
    int32_t Columns = 0;
};

// One cell toward `direction`; nothing for a value no direction has.
bool offsetToward(int32_t direction, TOffset& offset) {
    switch (direction) {
    case dirUp:
        offset = {-1, 0};
        return true;
    case dirRight:
        offset = {0, 1};
        return true;
    case dirDown:
        offset = {1, 0};
        return true;
    case dirLeft:
        offset = {0, -1};
        return true;
    default:
        return false;
    }
}

bool isConnector(int32_t nodeType) {
    return nodeType == ntVertConnector || nodeType == ntHorzConnector;
}

// The node on the SAN side of the connector at (row, col): the one across from
// the node whose BackDir points through it.
bool nodeBehindConnector(const TMatrix& matrix, int32_t& row, int32_t& col) {
    const bool vertical = matrix.cell(row, col).NodeType == ntVertConnector;
    const TDirection towardConnector[2] = {vertical ? dirUp : dirLeft,
                                           vertical ? dirDown : dirRight};
    for (const TDirection back : towardConnector) {
        TOffset offset;
        offsetToward(back, offset);
        const int32_t childRow = row - offset.Rows, childCol = col - offset.Columns;
        const int32_t parentRow = row + offset.Rows, parentCol = col + offset.Columns;
        if (!matrix.insideGrid(childRow, childCol) || !matrix.insideGrid(parentRow, parentCol))
            continue;
        const TMatrixCell& child = matrix.cell(childRow, childCol);
        if (isNode(child.NodeType) && child.BackDir == back &&
            isNode(matrix.cell(parentRow, parentCol).NodeType)) {
            row = parentRow;
            col = parentCol;
            return true;
        }
    }
    return false;
}

} // namespace

TRevealPath pathFromSan(const TMatrix& matrix, int32_t row, int32_t col) {
    TRevealPath path;
    if (!matrix.insideGrid(row, col))
        return path;
    const int32_t startType = matrix.cell(row, col).NodeType;
    if (isConnector(startType)) {
        path.Cells.push_back(matrix.indexOf(row, col));
        if (!nodeBehindConnector(matrix, row, col))
            return path;
    } else if (!isNode(startType)) {
        return path;
    }
    // A damaged file can make the links go round: no node is walked twice.
    std::vector<bool> walked(size_t(matrix.GridWidth() * matrix.GridHeight()), false);
    for (;;) {
        const int index = matrix.indexOf(row, col);
        if (walked[size_t(index)])
            return path;
        walked[size_t(index)] = true;
        const TMatrixCell& node = matrix.cell(row, col);
        path.Cells.push_back(index);
        if (node.BackDir == dirNone) {
            path.ReachesSan = node.NodeType == ntSAN;
            return path;
        }
        TOffset offset;
        if (!offsetToward(node.BackDir, offset))
            return path;
        const int32_t parentRow = row + 2 * offset.Rows, parentCol = col + 2 * offset.Columns;
        if (!matrix.insideGrid(parentRow, parentCol))
            return path;
        const int32_t between = matrix.indexOf(row + offset.Rows, col + offset.Columns);
        if (isConnector(matrix.CellList[between].NodeType))
            path.Cells.push_back(between);
        if (!isNode(matrix.cell(parentRow, parentCol).NodeType))
            return path;
        row = parentRow;
        col = parentCol;
    }
}

} // namespace zelvorn
