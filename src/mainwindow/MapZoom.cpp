/*
 * Does the arithmetic of zooming and fitting the map in whole pixels, without touching a widget.
 * To fit a block such as the one usedCells finds, cellSizeFitting tries one size after another and
 * asks viewportShowing what room the scroll bars leave. Nothing is kept between calls.
 */
#include "MapZoom.h"

#include <algorithm>

namespace zelvorn {

TCellRange usedCells(const TMatrix& matrix) {
    // The bounds start inverted, so the first filled cell sets all four; without one, the last row
    // and column stay -1.
    TCellRange used{matrix.GridHeight(), -1, matrix.GridWidth(), -1};
    for (int32_t row = 0; row < matrix.GridHeight(); ++row) {
        for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
            if (matrix.cell(row, col).NodeType == ntEmpty)
                continue;
            used.FirstRow = std::min(used.FirstRow, int(row));
            used.LastRow = std::max(used.LastRow, int(row));
            used.FirstCol = std::min(used.FirstCol, int(col));
            used.LastCol = std::max(used.LastCol, int(col));
        }
    }
    return used;
}

QPoint scaledMapPoint(QPoint point, int oldSize, int newSize) {
    const auto scaled = [&](int at) {
        // Multiplying before dividing keeps the place within the cell: 25 at size 10 becomes 2 *
        // 15 + 5 * 15 / 10 = 37 at size 15.
        return (at / oldSize) * newSize + (at % oldSize) * newSize / oldSize;
    };
    return {scaled(point.x()), scaled(point.y())};
}

QSize viewportShowing(QSize surface, QSize withoutBars, int barExtent) {
    bool across = surface.width() > withoutBars.width();
    bool down = surface.height() > withoutBars.height();
    // One bar takes room from the other direction, which may then need one too.
    if (across && !down)
        down = surface.height() > withoutBars.height() - barExtent;
    if (down && !across)
        across = surface.width() > withoutBars.width() - barExtent;
    return {withoutBars.width() - (down ? barExtent : 0),
            withoutBars.height() - (across ? barExtent : 0)};
}

int cellSizeFitting(const TCellRange& cells, QSize grid, QSize withoutBars, int barExtent,
                    int smallest, int largest, int step) {
    const QSize used = cells.isEmpty() ? grid
                                       : QSize(cells.LastCol - cells.FirstCol + 1,
                                               cells.LastRow - cells.FirstRow + 1);
    // `step` must be positive for the loop to end; `smallest` is returned without being tested.
    for (int size = largest; size > smallest; size -= step) {
        const QSize view = viewportShowing(grid * size, withoutBars, barExtent);
        if (used.width() * size <= view.width() && used.height() * size <= view.height())
            return size;
    }
    return smallest;
}

} // namespace zelvorn
