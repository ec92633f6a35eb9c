#include "MapFixtures.h"

#include "render/MapImage.h"
#include "render/MapStyle.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zelvorn {
namespace {

using namespace testing_support;

// Paints only `exposed`, the way a window paints an update: clipped to it, on
// a device that holds just that part of the surface.
QImage paintExposed(const TMatrix& matrix, int cellSize, const QRect& exposed) {
    QImage image = untouchedImage(exposed.width(), exposed.height());
    QPainter painter(&image);
    painter.translate(-exposed.topLeft());
    painter.setClipRect(exposed);
    MapRenderer renderer(MapStyle::screen(cellSize));
    renderer.ClearMap(painter, exposed);
    renderer.DrawMatrix(painter, matrix, exposed);
    return image;
}

std::vector<QRect> exposedAreas(const QSize& surface, int cellSize, uint32_t seed) {
    const int s = cellSize;
    std::vector<QRect> areas = {
        QRect(0, 0, 1, 1),
        QRect(surface.width() - 1, surface.height() - 1, 1, 1),
        // A thin strip along a column border: labels cross it from both sides.
        QRect(7 * s, 0, 1, surface.height()),
        QRect(0, 5 * s + s / 2, surface.width(), 3),
        QRect(3 * s + 1, 2 * s + 1, 2 * s - 2, s - 2),
        QRect(surface.width() / 2 - 37, surface.height() / 3, 257, 131),
    };
    for (QRect& area : areas)
        area &= QRect(QPoint(0, 0), surface);
    std::mt19937 random(seed);
    for (int i = 0; i < 60; ++i) {
        const int x = std::uniform_int_distribution<int>(0, surface.width() - 2)(random);
        const int y = std::uniform_int_distribution<int>(0, surface.height() - 2)(random);
        const int w =
            std::uniform_int_distribution<int>(1, std::min(400, surface.width() - x))(random);
        const int h =
            std::uniform_int_distribution<int>(1, std::min(300, surface.height() - y))(random);
        areas.emplace_back(x, y, w, h);
    }
    return areas;
}

void expectPartsMatchTheWhole(const TMatrix& matrix, int cellSize) {
    const QImage whole = renderMapImage(matrix, cellSize);
    for (const QRect& exposed : exposedAreas(whole.size(), cellSize, 1234u + cellSize)) {
        const QImage part = paintExposed(matrix, cellSize, exposed);
        const QImage expected = whole.copy(exposed);
        if (part != expected) {
            int differing = 0;
            QPoint first(-1, -1);
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x)
                    if (part.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                        first = exposed.topLeft() + QPoint(x, y);
            ADD_FAILURE() << "cell size " << cellSize << ", exposed (" << exposed.x() << ", "
                          << exposed.y() << ") " << exposed.width() << "x" << exposed.height()
                          << ": " << differing << " pixels differ, first at (" << first.x() << ", "
                          << first.y() << ")";
        }
    }
}

class ExposedPaint : public ::testing::TestWithParam<int> {};

TEST_P(ExposedPaint, GeneratedSystemPartsMatchTheWholeSurface) {
    static const TMatrix matrix = generatedMatrix(99, 20240611u);
    expectPartsMatchTheWhole(matrix, GetParam());
}

// Every cell a node with a long label: labels overlap their neighbours and are
// covered by the cells drawn after them, which only the row-major order gets right.
TMatrix crowdedMatrix() {
    TMatrix matrix = emptyMatrix(20, 20);
    const int32_t types[] = {ntSAN, ntSPU, ntCPU, ntDS, ntSM, ntIOP, ntPending, ntVertConnector};
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 20; ++col) {
            const int i = row * 20 + col;
            matrix.cell(row, col) = node(types[(i * 7 + row) % 8], (i % 6) - 1,
                                         i % 3 == 0 ? -2147483647 - 1 : 100000 + i, i % 2);
        }
    }
    return matrix;
}

TEST_P(ExposedPaint, CrowdedLabelsMatchTheWholeSurface) {
    expectPartsMatchTheWhole(crowdedMatrix(), GetParam());
}

// The glyph and label images the screen copies are the shapes and texts drawn
// straight onto the surface, for every kind, code and label.
TEST_P(ExposedPaint, CopiedGlyphsAreTheDrawnOnes) {
    const TMatrix matrix = crowdedMatrix();
    const QImage copied = renderMapImage(matrix, GetParam());

    MapStyle direct = MapStyle::screen(GetParam());
    direct.RasterGlyphs = false;
    QImage drawn(copied.size(), QImage::Format_RGB32);
    QPainter painter(&drawn);
    MapRenderer renderer(direct);
    renderer.ClearMap(painter, drawn.rect());
    renderer.DrawMatrix(painter, matrix, drawn.rect());
    painter.end();
    EXPECT_TRUE(copied == drawn);
}

INSTANTIATE_TEST_SUITE_P(AllScales, ExposedPaint, ::testing::ValuesIn(Scales));

TEST(CellsReaching, FollowsTheExposedArea) {
    const TMatrix matrix = emptyMatrix(99, 99);
    MapRenderer renderer(MapStyle::screen(50));

    EXPECT_TRUE(renderer.cellsReaching(matrix, QRect()).isEmpty());
    // Beyond the reach of the last column's labels and the last row's.
    EXPECT_TRUE(renderer.cellsReaching(matrix, QRect(5600, 0, 300, 300)).isEmpty());
    EXPECT_TRUE(renderer.cellsReaching(matrix, QRect(0, 5100, 300, 300)).isEmpty());

    // A 1024 x 768 viewport in the middle of the map.
    const QRect viewport(2010, 2000, 1024, 768);
    const TCellRange range = renderer.cellsReaching(matrix, viewport);
    for (int row = viewport.top() / 50; row <= viewport.bottom() / 50; ++row)
        for (int col = viewport.left() / 50; col <= viewport.right() / 50; ++col)
            EXPECT_TRUE(range.contains(row, col)) << row << ", " << col;
    // A cell's glyph reaches one pixel into the next row: the row above comes along.
    EXPECT_TRUE(range.contains(viewport.top() / 50 - 1, viewport.left() / 50));
    EXPECT_LT(range.count(), 99 * 99 / 10);
}

} // namespace
} // namespace zelvorn
