#include "MapPageLayout.h"

#include <algorithm>
#include <limits>

namespace zelvorn {

MapPageLayout MapPageLayout::forPage(const MapExtent& extent, QSize page, int bandHeight) {
    MapPageLayout layout;
    layout.FirstCol = extent.isEmpty() ? 0 : extent.MinCol;
    // An empty grid prints no column, so only the height limits S.
    const int columns = extent.printedColumns();
    const int across = columns > 0 ? page.width() / columns : std::numeric_limits<int>::max();
    const int rows = extent.MaxRow + 1;

    layout.CellSide = std::min(page.height() / (rows + 1), across);
    layout.MapTop = layout.CellSide;
    if (layout.CellSide < bandHeight) {
        layout.MapTop = bandHeight;
        // Half a cell to spare below the last row, where its labels hang.
        layout.CellSide =
            std::min(2 * std::max(0, page.height() - bandHeight) / (2 * rows + 1), across);
    }
    layout.CellSide = std::max(0, layout.CellSide);
    return layout;
}

} // namespace zelvorn
