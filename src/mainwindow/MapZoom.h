#pragma once

#include "model/Matrix.h"
#include "render/CellRange.h"

#include <QPoint>
#include <QSize>

namespace zelvorn {

// The five scales of the map: cells of 10 to 50 pixels.
inline constexpr int SmallestScale = 1;
inline constexpr int LargestScale = 5;
constexpr int cellSizeOfScale(int scale) {
    return 10 * scale;
}

// The block of cells that hold anything; empty for an empty grid.
TCellRange usedCells(const TMatrix& matrix);

// The scroll position after cells grow or shrink from `oldSize` to `newSize`
// pixels that keeps the surface point `anchor`, seen at `viewportPoint`, in
// the same cell and at the same place within it, to the pixel.
QPoint scrollKeepingPoint(QPoint anchor, QPoint viewportPoint, int oldSize, int newSize);

// The scroll position that puts the centre of `cell` at `viewportPoint`.
QPoint scrollCentringCell(QPoint cell, QPoint viewportPoint, int cellSize);

// What a scroll area shows of a surface of `surface` pixels: its viewport
// without scroll bars, less a bar of `barExtent` in each direction that needs one.
QSize viewportShowing(QSize surface, QSize withoutBars, int barExtent);

// The largest scale at which `cells` fits the view of a `grid`-sized grid;
// the smallest scale when none does.
int scaleFitting(const TCellRange& cells, QSize grid, QSize withoutBars, int barExtent);

} // namespace zelvorn
