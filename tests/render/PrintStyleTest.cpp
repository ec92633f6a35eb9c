/*
 * Checks how the print style words its labels and hatches its cells, with the screen style as
 * contrast for the labels. The drawing tests put a few nodes into an empty grid, draw it without
 * clearing first and sort the pixels into yellow or white lines, black ink and bare paper. Bare
 * paper is the sentinel colour the image was filled with, so a gap in a hatch can be told from
 * white paint.
 */
#include "MapFixtures.h"

#include "render/MapStyle.h"

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

using namespace testing_support;

const QRgb Yellow = qRgb(255, 255, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

MapStyle printStyle(int cellSize, bool numbers = true, bool ice = true) {
    return MapStyle::print(cellSize, MapStyle::screenLabelFont(cellSize), numbers, ice);
}

TEST(LabelText, WordedByTheStyle) {
    // A non-zero ICE type adds a suffix, "ICE" on screen and "PAI" in print. With numbers off the
    // suffix keeps its leading space, so 12 with ICE gives " PAI".
    const struct {
        const char* style;
        bool numbers, ice;
        int32_t number, iceType;
        const char* text;
    } cases[] = {
        {"screen", true, true, 7, 0, "(7)"},        {"screen", true, true, 12, 4, "(12) ICE"},
        {"screen", true, true, -1, 18, "(-1) ICE"}, {"print", true, true, 12, 4, "(12) PAI"},
        {"print", true, true, 12, 0, "(12)"},       {"print", true, false, 12, 4, "(12)"},
        {"print", false, true, 12, 4, " PAI"},      {"print", false, true, 12, 0, ""},
        {"print", false, false, 12, 4, ""},
    };
    for (const auto& c : cases) {
        // The QByteArray makes this a comparison of characters; two bare char pointers would
        // compare addresses.
        const MapStyle style = QByteArray(c.style) == "screen" ? MapStyle::screen(20)
                                                               : printStyle(20, c.numbers, c.ice);
        EXPECT_EQ(MapRenderer(style).labelText(c.number, c.iceType).toStdString(), c.text)
            << c.style << " " << c.numbers << c.ice << " " << c.number << "/" << c.iceType;
    }
}

// A hatch paints its lines in yellow and leaves the paper between them.
TEST(PrintStyle, HatchedFillLeavesGaps) {
    TMatrix matrix = emptyMatrix();
    matrix.cell(0, 0) = node(ntDS, scBlue, 0, 0);
    const QImage image = drawOnUntouched(matrix, printStyle(40, false, false));
    int yellow = 0, gaps = 0;
    // Pixels 1 to 38 leave out the black outline on the edge of the 40 pixel cell.
    for (int y = 1; y < 39; ++y) {
        for (int x = 1; x < 39; ++x) {
            const QRgb pixel = image.pixel(x, y);
            yellow += pixel == Yellow;
            gaps += pixel == Untouched;
            EXPECT_TRUE(pixel == Yellow || pixel == Untouched) << x << ", " << y;
        }
    }
    EXPECT_GT(yellow, 0);
    EXPECT_GT(gaps, yellow);
    EXPECT_EQ(image.pixel(0, 0), Black);
}

// A code outside 0..3 keeps the hatch of the cell walked before it, empty cells
// included; before any cell it is the red hatch.
TEST(PrintStyle, UnknownCodeKeepsThePreviousHatch) {
    // Places the cells from column 0 on. Numbers and ICE are switched off so that labels cannot
    // make two rows differ, and the image shows four columns at most.
    const auto draw = [](std::initializer_list<TMatrixCell> row) {
        TMatrix matrix = emptyMatrix();
        int col = 0;
        for (const TMatrixCell& cell : row)
            matrix.cell(0, col++) = cell;
        return drawOnUntouched(matrix, printStyle(40, false, false), 4);
    };
    const TMatrixCell empty;
    EXPECT_EQ(draw({node(ntDS, scGreen), node(ntDS, 7)}),
              draw({node(ntDS, scGreen), node(ntDS, scGreen)}));
    // Blue is expected, not orange: the empty cell in between has already replaced the orange
    // hatch.
    EXPECT_EQ(draw({node(ntDS, scOrange), empty, node(ntSM, -4)}),
              draw({node(ntDS, scOrange), empty, node(ntSM, scBlue)}));
    EXPECT_EQ(draw({node(ntSPU, 9)}), draw({node(ntSPU, scRed)}));
    // Shows that hatches do differ by code; otherwise the equalities above would prove nothing.
    EXPECT_NE(draw({node(ntSPU, 9)}), draw({node(ntSPU, scBlue)}));
}

TEST(PrintStyle, CpuRimIsHatchedWhiteAndPendingCellsAreOnlyLabelled) {
    TMatrix matrix = emptyMatrix();
    matrix.cell(0, 0) = node(ntCPU, scRed, 3, 0);
    matrix.cell(1, 1) = node(ntPending, scRed, 0, 0);
    const QImage image = drawOnUntouched(matrix, printStyle(40), 3);

    // Between the hexagons: white hatch lines or bare paper, never yellow.
    int white = 0;
    // A strip at the left edge, halfway down the cell, just inside the outline.
    for (int x = 1; x < 5; ++x) {
        for (int y = 15; y < 25; ++y) {
            const QRgb pixel = image.pixel(x, y);
            EXPECT_TRUE(pixel == White || pixel == Untouched || pixel == Black) << x << ", " << y;
            white += pixel == White;
        }
    }
    EXPECT_GT(white, 0);
    // The exact centre may fall into a gap of the hatch, so a yellow neighbour will do.
    EXPECT_EQ(image.pixel(20, 20) == Yellow || image.pixel(21, 20) == Yellow, true);

    // The pending cell: no square, a transparent label "(0)" in black ink only.
    int ink = 0;
    // At 40 pixels a cell, row 1 and column 1 cover pixels 40 to 79 both ways.
    for (int y = 40; y < 80; ++y) {
        for (int x = 40; x < 80; ++x) {
            const QRgb pixel = image.pixel(x, y);
            EXPECT_TRUE(pixel == Untouched || pixel == Black) << x << ", " << y;
            ink += pixel == Black;
        }
    }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(image.pixel(40, 40), Untouched);
}

} // namespace
} // namespace zelvorn
