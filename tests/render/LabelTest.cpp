#include "MapFixtures.h"

#include "render/GlyphGeometry.h"
#include "render/MapStyle.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvorn {
namespace {

using namespace testing_support;

const QRgb Black = qRgb(0, 0, 0);

int charWidth(const MapStyle& style) {
    return QFontMetrics(style.LabelFont).horizontalAdvance(QLatin1Char('0'));
}

// The character cell asked for at each scale: the box every label sits on.
int labelHeight(int cellSize) {
    constexpr int heights[] = {4, 8, 12, 16, 20};
    return heights[cellSize / 10 - 1];
}

// Within `regions`: inside `box` only the box colour or black text ink, outside
// it nothing but stray ink (small faces draw past their advance). The box colour
// reaches all four edges of `box`, which pins its position and extent.
void expectLabelBox(const QImage& image, const QRect& box, QRgb colour,
                    const std::vector<QRect>& regions, const std::string& what) {
    bool left = false, right = false, top = false, bottom = false;
    for (const QRect& region : regions) {
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const std::string where =
                    what + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                if (box.contains(x, y)) {
                    EXPECT_TRUE(pixel == colour || pixel == Black) << where << " " << rgb(pixel);
                } else {
                    EXPECT_TRUE(pixel == Untouched || pixel == Black) << where << " " << rgb(pixel);
                }
                if (pixel == colour) {
                    left |= x == box.left();
                    right |= x == box.right();
                    top |= y == box.top();
                    bottom |= y == box.bottom();
                }
            }
        }
    }
    EXPECT_TRUE(left && right && top && bottom)
        << what << ": box colour on edges left " << left << " right " << right << " top " << top
        << " bottom " << bottom;
}

// Every painted pixel lies in the returned rectangle.
QRect paintedExtent(const QImage& image) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Untouched)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

// The height asked for is the character cell, not the em: the largest face
// whose line fits it, and the next pixel size up would not fit.
TEST(LabelFont, LargestFixedPitchFaceWhoseLineFitsTheCell) {
    for (const int s : Scales) {
        const MapStyle style = MapStyle::screen(s);
        EXPECT_EQ(style.LabelHeight, labelHeight(s));
        const QFontMetrics metrics(style.LabelFont);
        EXPECT_LE(metrics.ascent() + metrics.descent(), labelHeight(s)) << "cell size " << s;
        QFont larger = style.LabelFont;
        larger.setPixelSize(style.LabelFont.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).height(), labelHeight(s)) << "cell size " << s;
        EXPECT_TRUE(QFontInfo(style.LabelFont).fixedPitch()) << "cell size " << s;
        EXPECT_GT(charWidth(style), 0);
    }
}

// A label alone: its opaque box is all that shows, at (X - w div 2, Y).
TEST(NodeLabel, OpaqueBoxExtentAndColour) {
    const QRgb orange = qRgb(255, 128, 0);
    const struct {
        int32_t number, ice;
        int characters;
    } labels[] = {{7, 0, 3}, {12, 1, 8}};
    for (const int s : Scales) {
        const MapStyle style = MapStyle::screen(s);
        for (const auto& label : labels) {
            QImage image = untouchedImage(8 * s, 4 * s);
            const QPoint anchor(4 * s + s / 2, s + s / 2);
            {
                QPainter painter(&image);
                MapRenderer renderer(style);
                renderer.preparePainter(painter);
                renderer.SetCodeBrush(painter, scOrange);
                renderer.DrawNodeLabel(painter, anchor, label.number, label.ice);
            }
            const int width = label.characters * charWidth(style);
            const QRect expected(anchor.x() - width / 2, anchor.y(), width, labelHeight(s));
            expectLabelBox(image, expected, orange, {image.rect()},
                           "cell size " + std::to_string(s) + ", " +
                               std::to_string(label.characters) + " characters");
        }
    }
}

// A label wider than its cell hangs from the cell's centre into both neighbours,
// on the colour of the node's code (the CPU's inner hexagon, not its white rim).
TEST(NodeLabel, WideLabelHangsFromTheCellCentre) {
    const struct {
        int32_t type, code;
        QRgb colour;
    } nodes[] = {{ntSAN, scGreen, qRgb(0, 128, 0)},
                 {ntCPU, scOrange, qRgb(255, 128, 0)},
                 {ntSM, 5, qRgb(128, 128, 128)}};
    for (const int s : Scales) {
        const MapStyle style = MapStyle::screen(s);
        for (const auto& node : nodes) {
            TMatrix matrix = emptyMatrix();
            matrix.cell(1, 2) = testing_support::node(node.type, node.code, 12, 16);
            const QImage image = drawOnUntouched(matrix, style, 5);

            const int x0 = 2 * s, y0 = s, h = s / 2;
            const int width = 8 * charWidth(style);
            const QRect box(x0 + h - width / 2, y0 + h, width, labelHeight(s));
            ASSERT_LT(box.left(), x0);
            ASSERT_GE(box.right(), x0 + s + 1);
            // Only the spill left and right of the cell: the glyph hides the rest.
            const QRect leftOfCell(0, 0, x0, image.height());
            const QRect rightOfCell(x0 + s + 1, 0, image.width() - (x0 + s + 1), image.height());
            expectLabelBox(image, box, node.colour, {leftOfCell, rightOfCell},
                           "type " + std::to_string(node.type) + ", cell size " +
                               std::to_string(s));
        }
    }
}

// An orange DS in the top-left cell: its label's ink begins at the cell's
// centre line and nowhere above it inside the square.
TEST(NodeLabel, DatastoreLabelHangsFromTheCentreLine) {
    const QRgb orange = qRgb(255, 128, 0);
    for (const int s : Scales) {
        TMatrix matrix = emptyMatrix();
        matrix.cell(0, 0) = node(ntDS, scOrange, 7, 0);
        const QImage image = drawOnUntouched(matrix, MapStyle::screen(s));
        const int h = s / 2;
        EXPECT_EQ(image.pixel(0, 0), Black) << s;
        EXPECT_EQ(image.pixel(s - 1, s - 1), Black) << s;
        int inkBelow = 0;
        for (int y = 1; y < s - 1; ++y) {
            for (int x = 1; x < s - 1; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (y < h)
                    EXPECT_EQ(rgb(pixel), rgb(orange))
                        << "cell size " << s << " at " << x << ", " << y;
                else
                    inkBelow += pixel == Black;
            }
        }
        EXPECT_GT(inkBelow, 0) << "cell size " << s;
    }
}

TEST(NodeLabel, LaterCellsCoverEarlierLabelsAndNotTheOtherWay) {
    // Row 0 at scale 1: a red DS, a SAN with a label wider than its cell, a red DS.
    TMatrix matrix = emptyMatrix();
    matrix.cell(0, 0) = node(ntDS, scRed, 1, 0);
    matrix.cell(0, 1) = node(ntSAN, scGreen, 12, 3);
    matrix.cell(0, 2) = node(ntDS, scRed, 2, 0);
    const QImage image = drawOnUntouched(matrix, MapStyle::screen(10));
    const int width = 8 * charWidth(MapStyle::screen(10));
    const int boxLeft = 15 - width / 2;
    const int boxRight = boxLeft + width - 1;
    ASSERT_LT(boxLeft, 9);
    ASSERT_GT(boxRight, 21);

    // The SAN's label lies over the DS drawn before it ...
    for (int y = 5; y <= 8; ++y)
        for (int x = boxLeft; x <= 8; ++x)
            EXPECT_NE(rgb(image.pixel(x, y)), rgb(qRgb(255, 0, 0))) << x << ", " << y;
    // ... and under the DS drawn after it.
    for (int y = 5; y <= 8; ++y)
        EXPECT_EQ(rgb(image.pixel(21, y)), rgb(qRgb(255, 0, 0))) << "21, " << y;
}

// Connectors and pending cells carry no label: nothing but their shape is painted.
TEST(NodeLabel, ConnectorsAndPendingCellsHaveNone) {
    for (const int s : Scales) {
        const int h = s / 2;
        const struct {
            int32_t type, number;
            QRect shape;
        } cells[] = {{ntVertConnector, -1, QRect(s + h, s, 1, s)},
                     {ntHorzConnector, -1, QRect(s, s + h, s, 1)},
                     {ntPending, 0, QRect(s, s, s, s)}};
        for (const auto& cell : cells) {
            TMatrix matrix = emptyMatrix();
            matrix.cell(1, 1) = node(cell.type, scBlue, cell.number, 7);
            const QImage image = drawOnUntouched(matrix, MapStyle::screen(s));
            EXPECT_EQ(paintedExtent(image), cell.shape) << "type " << cell.type << ", size " << s;
        }
    }
}

} // namespace
} // namespace zelvorn
