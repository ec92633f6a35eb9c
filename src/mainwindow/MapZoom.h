#pragma once

#include "model/CellRange.h"
#include "model/Matrix.h"

#include <QPoint>
#include <QSize>

namespace zelvorn {

// The block of cells that hold anything; empty for an empty grid.
TCellRange usedCells(const TMatrix& matrix);

// Where the map point `point`, at cells of `oldSize` pixels, lies at cells of
// `newSize`: in the same cell and at the same place within it, to the pixel.
QPoint scaledMapPoint(QPoint point, int oldSize, int newSize);

// What a scroll area shows of a surface of `surface` pixels: its viewport
// without scroll bars, less a bar of `barExtent` in each direction that needs one.
QSize viewportShowing(QSize surface, QSize withoutBars, int barExtent);

// The largest cell size from `smallest` to `largest`, in steps of `step`
// pixels, at which `cells` of a `grid`-sized grid show whole (all of the grid
// when `cells` is empty); `smallest` when none does.
int cellSizeFitting(const TCellRange& cells, QSize grid, QSize withoutBars, int barExtent,
                    int smallest, int largest, int step);

} // namespace zelvorn
