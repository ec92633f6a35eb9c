#pragma once

#include "CellList.h"
#include "Settings.h"

#include <cstdint>

namespace zelvorn {

// "The current cell" of generation, which grows the system from it. Nothing
// else moves or reads it: files do not hold it, and the window, its dialogs
// and every edit are given the cell they work on.
struct TCellCursor {
    int32_t CurRow = 0;
    int32_t CurCol = 0;
    int32_t CurIndex = 0;

    void UpdateCurIndex(int32_t gridWidth) { CurIndex = gridWidth * CurRow + CurCol; }
    bool operator==(const TCellCursor&) const = default;
};

// A whole matrix system: its cells and the settings that shaped it.
struct TMatrix {
    TCellList CellList;
    TSettings Settings;
    TCellCursor Cursor;

    int32_t GridWidth() const { return Settings.GridWidth; }
    int32_t GridHeight() const { return Settings.GridHeight; }
    bool insideGrid(int32_t row, int32_t col) const {
        return row >= 0 && row < Settings.GridHeight && col >= 0 && col < Settings.GridWidth;
    }
    int indexOf(int32_t row, int32_t col) const { return row * Settings.GridWidth + col; }
    TMatrixCell& cell(int32_t row, int32_t col) { return CellList[indexOf(row, col)]; }
    const TMatrixCell& cell(int32_t row, int32_t col) const { return CellList[indexOf(row, col)]; }

    void UpdateCurIndex() { Cursor.UpdateCurIndex(Settings.GridWidth); }

    // The highest NodeNumber over the grid's cells, 0 when none is positive.
    int32_t highestNodeNumber() const;
};

} // namespace zelvorn
