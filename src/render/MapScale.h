#pragma once

namespace zelvorn {

// The map's five scales: cells of 10 to 50 pixels. The window's Scale menu, the
// image export and the command-line tool's maps all mean these sizes.
inline constexpr int SmallestScale = 1;
inline constexpr int LargestScale = 5;

constexpr int cellSizeOfScale(int scale) {
    return 10 * scale;
}

// The scale whose cells are `cellSize` pixels, for a size that is one.
constexpr int scaleOfCellSize(int cellSize) {
    return cellSize / 10;
}

} // namespace zelvorn
