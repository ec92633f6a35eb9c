/*
 * These tests follow the way from a matrix to positions on paper using numbers alone, with nothing
 * drawn. MapExtent finds the columns and the last row in use and which way the page should turn;
 * MapPageLayout then takes an extent, a page size and the height of the header band and gives the
 * cell size and the map's corner. The layout cases build their extents directly, so a failure
 * there does not come from scanning the matrix.
 */
#include "printing/MapExtent.h"
#include "printing/MapPageLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvorn {
namespace {

struct CellAt {
    int row, Col;
    int32_t Type;
};

// The cells must lie within the given width and height if the extent is to see them.
TMatrix matrixWith(const std::vector<CellAt>& cells, int width = 30, int height = 30) {
    TMatrix matrix;
    matrix.Settings.GridWidth = width;
    matrix.Settings.GridHeight = height;
    for (const CellAt& at : cells)
        matrix.cell(at.row, at.Col).NodeType = at.Type;
    return matrix;
}

TEST(MapExtent, SpansTheCellsInUse) {
    // Rows count from row 0 even when the upper ones are empty: a single cell in row 25 makes 26
    // rows by 1 column, so portrait. Ten rows by ten columns is a tie and gives landscape. An
    // empty grid has its MinCol of 99 above its MaxCol of 0, and asks for portrait.
    const struct {
        const char* name;
        std::vector<CellAt> cells;
        int minCol, maxCol, maxRow;
        bool portrait;
    } cases[] = {
        {"empty grid", {}, 99, 0, 0, true},
        {"rows 0-20, columns 5-14", {{0, 5, ntSAN}, {20, 14, ntDS}}, 5, 14, 20, true},
        {"rows 0-9, columns 0-9: a tie", {{0, 0, ntSAN}, {9, 9, ntIOP}}, 0, 9, 9, false},
        {"connectors and pending cells count",
         {{3, 7, ntVertConnector}, {1, 12, ntHorzConnector}, {2, 9, ntPending}},
         7,
         12,
         3,
         false},
        {"one cell low down", {{25, 4, ntCPU}}, 4, 4, 25, true},
    };
    for (const auto& c : cases) {
        const MapExtent extent = MapExtent::of(matrixWith(c.cells));
        EXPECT_EQ(extent.MinCol, c.minCol) << c.name;
        EXPECT_EQ(extent.MaxCol, c.maxCol) << c.name;
        EXPECT_EQ(extent.MaxRow, c.maxRow) << c.name;
        EXPECT_EQ(extent.wantsPortrait(), c.portrait) << c.name;
        EXPECT_EQ(extent.isEmpty(), c.cells.empty()) << c.name;
    }
}

TEST(MapExtent, ReadsOnlyTheGrid) {
    // Records beyond the grid's width and height are not part of the system.
    TMatrix matrix = matrixWith({}, 10, 10);
    // With a width of 10 the grid ends at record 99. Record 103 would read as row 10, column 3,
    // and would pull MinCol down to 3 if it were counted.
    matrix.CellList[10 * 10 + 3].NodeType = ntDS;
    matrix.CellList[9 * 10 + 9].NodeType = ntSM;
    const MapExtent extent = MapExtent::of(matrix);
    EXPECT_EQ(extent.MinCol, 9);
    EXPECT_EQ(extent.MaxCol, 9);
    EXPECT_EQ(extent.MaxRow, 9);
}

TEST(MapPageLayout, FitsTheMapOnItsPage) {
    // Height is shared by the rows in use plus one for the band: MaxRow 9 gives 10 + 1 = 11
    // shares. "One column" gives 3000 div 5 = 600, less than the width of 2000. On the page of
    // height 50 a band of 122 leaves nothing for the map, so the side is 0 and not negative.
    const struct {
        const char* name;
        MapExtent extent;
        QSize page;
        int band;
        int cellSide, mapTop, firstCol;
    } cases[] = {
        // 2000 div 11 = 181 below 3000 div 10 = 300; row 0 holds the band.
        {"height decides", {0, 9, 9}, {3000, 2000}, 100, 181, 181, 0},
        // 3000 div 22 = 136 below 2000 div 10 = 200.
        {"columns 5-14 start at the left edge", {5, 14, 20}, {2000, 3000}, 100, 136, 136, 5},
        {"one column", {7, 7, 3}, {2000, 3000}, 100, 600, 600, 7},
        // 3424 div 99 = 34 below 2395 div 4 = 598, which leaves no room for the
        // band: the map goes below it, 34 is still below 2 * 2273 div 7 = 649.
        {"wide system", {0, 98, 2}, {3424, 2395}, 122, 34, 122, 0},
        // 2395 div 100 = 23 < 122: 2 * (2395 - 122) div 199 = 22 below 34.
        {"99 by 99", {0, 98, 98}, {3424, 2395}, 122, 22, 122, 0},
        {"empty grid", {}, {2395, 3424}, 122, 1712, 1712, 0},
        {"page lower than the band", {0, 0, 0}, {100, 50}, 122, 0, 122, 0},
    };
    for (const auto& c : cases) {
        const MapPageLayout layout = MapPageLayout::forPage(c.extent, c.page, c.band);
        EXPECT_EQ(layout.CellSide, c.cellSide) << c.name;
        EXPECT_EQ(layout.MapTop, c.mapTop) << c.name;
        EXPECT_EQ(layout.FirstCol, c.firstCol) << c.name;
        // An empty extent has no last box to check, and with a side of 0 the map's top at 122
        // already lies beyond the page height of 50.
        if (c.extent.isEmpty() || layout.CellSide == 0)
            continue;
        // Every box on the page and below the band.
        const QPoint last = layout.cellTopLeft(c.extent.MaxRow, c.extent.MaxCol);
        // The first column in use lands at x 0, whatever its number in the grid.
        EXPECT_EQ(layout.cellTopLeft(0, c.extent.MinCol), QPoint(0, layout.MapTop)) << c.name;
        EXPECT_LE(last.x() + layout.CellSide, c.page.width()) << c.name;
        EXPECT_LE(last.y() + layout.CellSide, c.page.height()) << c.name;
        EXPECT_GE(layout.MapTop, c.band) << c.name;
    }
}

} // namespace
} // namespace zelvorn
