#pragma once

#include "model/Matrix.h"

#include <cstdint>

namespace zelvorn {

// The part of the grid the printed map shows: rows from 0 down to the lowest
// row in use, columns from the leftmost to the rightmost in use. Connectors and
// pending cells count as in use.
struct MapExtent {
    // 99 lies beyond any column, so a grid with nothing in use leaves MinCol > MaxCol.
    int32_t MinCol = 99;
    int32_t MaxCol = 0;
    int32_t MaxRow = 0;

    static MapExtent of(const TMatrix& matrix);

    bool isEmpty() const { return MinCol > MaxCol; }
    // Columns MinCol to MaxCol; none for an empty grid.
    int32_t printedColumns() const { return isEmpty() ? 0 : MaxCol - MinCol + 1; }
    // Portrait when the rows below row 0 outnumber the columns right of MinCol
    // (an empty grid too); a tie gives landscape.
    bool wantsPortrait() const { return MaxRow > MaxCol - MinCol; }
};

} // namespace zelvorn
