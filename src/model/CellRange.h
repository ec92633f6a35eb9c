#pragma once

namespace zelvorn {

// A block of grid cells, both ends inclusive; empty when a first index passes its last.
struct TCellRange {
    int FirstRow = 0;
    int LastRow = -1;
    int FirstCol = 0;
    int LastCol = -1;

    bool isEmpty() const { return FirstRow > LastRow || FirstCol > LastCol; }
    bool operator==(const TCellRange&) const = default;
    int count() const {
        return isEmpty() ? 0 : (LastRow - FirstRow + 1) * (LastCol - FirstCol + 1);
    }
    bool contains(int row, int col) const {
        return row >= FirstRow && row <= LastRow && col >= FirstCol && col <= LastCol;
    }
    // Grows the block to take in the cell; an empty block that starts past the
    // grid, as {rows, -1, columns, -1} does, becomes that cell alone.
    void include(int row, int col) {
        FirstRow = row < FirstRow ? row : FirstRow;
        LastRow = row > LastRow ? row : LastRow;
        FirstCol = col < FirstCol ? col : FirstCol;
        LastCol = col > LastCol ? col : LastCol;
    }
};

} // namespace zelvorn
