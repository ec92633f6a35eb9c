#pragma once

namespace zelvorn {

// A block of grid cells, both ends inclusive; empty when a first index passes its last.
struct TCellRange {
    int FirstRow = 0;
    int LastRow = -1;
    int FirstCol = 0;
    int LastCol = -1;

    bool isEmpty() const { return FirstRow > LastRow || FirstCol > LastCol; }
    int count() const {
        return isEmpty() ? 0 : (LastRow - FirstRow + 1) * (LastCol - FirstCol + 1);
    }
    bool contains(int row, int col) const {
        return row >= FirstRow && row <= LastRow && col >= FirstCol && col <= LastCol;
    }
};

} // namespace zelvorn
