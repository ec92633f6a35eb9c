#pragma once

#include "MapExtent.h"

#include <QPoint>
#include <QSize>

namespace zelvorn {

// Where the printed map's cells fall on the page, in the page's device units
// with the origin at the printable area's top-left corner.
struct MapPageLayout {
    int CellSide = 0; // S
    int MapTop = 0;   // top of grid row 0
    int FirstCol = 0; // the column at the page's left edge

    QPoint cellTopLeft(int row, int col) const {
        return {(col - FirstCol) * CellSide, MapTop + row * CellSide};
    }

    // S is the smaller of the page height over MaxRow + 2 rows (the first being
    // the band of the header and the legend) and the page width over the printed
    // columns. When that first row is lower than `bandHeight`, the map starts at
    // `bandHeight` instead, and S is taken over the height left less half a cell.
    static MapPageLayout forPage(const MapExtent& extent, QSize page, int bandHeight);
};

} // namespace zelvorn
