// The growth grid finds rows by multiplying instead of dividing; every cell of
// every grid size must still land on its own row, column and record.
#include "model/GrowthGrid.h"

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

TEST(GrowthGrid, EveryCellOfEveryGridSizeMapsToItsRowColumnAndRecord) {
    TGrowthGrid grid;
    for (int32_t width = GridSizeLimits.Min; width <= GridSizeLimits.Max; ++width) {
        for (int32_t height : {GridSizeLimits.Min, 37, GridSizeLimits.Max}) {
            grid.reset(width, height);
            for (int32_t row = 0; row < height; ++row) {
                for (int32_t col = 0; col < width; ++col) {
                    const int cell = grid.cellAt(row, col);
                    ASSERT_EQ(grid.rowOf(cell), row) << width << "x" << height;
                    ASSERT_EQ(grid.colOf(cell), col) << width << "x" << height;
                    ASSERT_EQ(grid.indexOf(cell), row * width + col) << width << "x" << height;
                }
            }
        }
    }
}

} // namespace
} // namespace zelvorn
