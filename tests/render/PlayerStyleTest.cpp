#include "MapFixtures.h"

#include "model/PlayersView.h"
#include "render/MapImage.h"
#include "render/MapStyle.h"

#include <gtest/gtest.h>

#include <set>

namespace zelvorn {
namespace {

using namespace testing_support;

const QRgb White = qRgb(255, 255, 255);
const QRgb Grey = qRgb(192, 192, 192);
const QRgb Orange = qRgb(255, 128, 0);

// Row 0 of a 10 x 10 grid: an Orange DS numbered 7 with ICE at column 0, and
// the same DS numbered 8 at column 3; only the first is revealed unless told.
struct PlayerMap {
    TMatrix matrix = emptyMatrix();
    TRevealSet revealed;
    PlayerMap(int32_t ice = 5, int32_t number = 7) {
        matrix.cell(0, 0) = node(ntDS, scOrange, number, ice);
        matrix.cell(0, 3) = node(ntDS, scOrange, 8, ice);
        revealed.setRevealed(matrix.indexOf(0, 0), true);
    }
    // As the players are shown it.
    QImage draw(const MapStyle& style) const {
        return drawCells(playersView(matrix, revealed, {true}).Shown, style);
    }
    // As the game master's map shows it.
    QImage drawWhole(const MapStyle& style) const { return drawCells(matrix, style); }
    static QImage drawCells(const TMatrix& cells, const MapStyle& style) {
        QImage image = untouchedImage(10 * style.CellSize, 10 * style.CellSize);
        QPainter painter(&image);
        MapRenderer renderer(style);
        renderer.ClearMap(painter, image.rect());
        renderer.DrawMatrix(painter, cells, image.rect());
        return image;
    }
};

std::set<QRgb> colours(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y) | 0xff000000u);
    return colours;
}

class PlayerStyle : public ::testing::TestWithParam<int> {};

TEST_P(PlayerStyle, ARevealedDsShowsItsShapeAndNumberOnly) {
    const int s = GetParam();
    const QImage image = PlayerMap().draw(MapStyle::player(s, false));
    // The square: outline on its edge, grey inside, above the label.
    EXPECT_EQ(rgb(image.pixel(0, 0)), rgb(qRgb(0, 0, 0)));
    EXPECT_EQ(rgb(image.pixel(s - 1, s - 1)), rgb(qRgb(0, 0, 0)));
    EXPECT_EQ(rgb(image.pixel(s / 4, s / 4)), rgb(Grey));
    EXPECT_FALSE(colours(image, image.rect()).count(Orange)) << "no code colour without the option";

    // The number shows: another number draws other pixels.
    EXPECT_NE(PlayerMap(5, 17).draw(MapStyle::player(s, false)), image);
    // ICE never shows, where the game master's map marks it.
    EXPECT_EQ(PlayerMap(0).draw(MapStyle::player(s, false)), image);
    EXPECT_NE(PlayerMap(0).drawWhole(MapStyle::screen(s)),
              PlayerMap(5).drawWhole(MapStyle::screen(s)));
}

TEST_P(PlayerStyle, AHiddenDsIsBackground) {
    const int s = GetParam();
    PlayerMap map;
    const QImage image = map.draw(MapStyle::player(s, true));
    // Columns 2 to 9 hold only the hidden DS (and the first label's spill into
    // column 2 at the small scales): all of its own box and beyond is white.
    EXPECT_EQ(colours(image, QRect(3 * s, 0, 7 * s, 10 * s)), std::set<QRgb>{White});
    map.revealed.setRevealed(map.matrix.indexOf(0, 3), true);
    EXPECT_TRUE(colours(map.draw(MapStyle::player(s, true)), QRect(3 * s, 0, s, s)).count(Orange));
}

TEST_P(PlayerStyle, CodeColoursShowWithTheOption) {
    const int s = GetParam();
    const QImage image = PlayerMap().draw(MapStyle::player(s, true));
    EXPECT_EQ(rgb(image.pixel(s / 4, s / 4)), rgb(Orange));
    EXPECT_FALSE(colours(image, image.rect()).count(Grey));
}

INSTANTIATE_TEST_SUITE_P(CellSizes, PlayerStyle, ::testing::Values(5, 10, 30, 57, 200));

// What a reveal repaints: every pixel a cell draws lies in its reach, for the
// widest labels too.
TEST(PlayerStyleExposed, ACellDrawsNothingBeyondItsReach) {
    for (const MapStyle& style : {MapStyle::screen(10), MapStyle::player(7, true),
                                  MapStyle::player(50, false), MapStyle::screen(50)}) {
        const int s = style.CellSize;
        for (const int32_t type : {ntSAN, ntSPU, ntCPU, ntDS, ntSM, ntIOP, ntHorzConnector}) {
            TMatrix matrix = emptyMatrix();
            matrix.cell(4, 4) = node(type, scRed, -2147483647 - 1, 18);
            QImage image = drawOnUntouched(matrix, style, 10);
            MapRenderer renderer(style);
            const QRect reach = renderer.cellReach(4, 4);
            EXPECT_TRUE(reach.contains(QRect(4 * s, 4 * s, s, s)));
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != Untouched) {
                        ASSERT_TRUE(reach.contains(x, y))
                            << "type " << type << ", cell size " << s << ": (" << x << ", " << y
                            << ") outside the reach";
                    }
                }
            }
        }
    }
}

// The player's map painted in parts gives the pixels of a paint of the whole.
TEST(PlayerStyleExposed, PartsMatchTheWhole) {
    const TMatrix matrix = generatedMatrix(40, 77u);
    TRevealSet revealed;
    for (int index = 0; index < CellCount; index += 3)
        revealed.setRevealed(index, true);
    const TMatrix shown = playersView(matrix, revealed, {false}).Shown;
    for (const int s : {7, 30}) {
        const MapStyle style = MapStyle::player(s, false);
        const QRect surface(0, 0, 40 * s, 40 * s);
        QImage whole = untouchedImage(surface.width(), surface.height());
        {
            QPainter painter(&whole);
            MapRenderer renderer(style);
            renderer.ClearMap(painter, surface);
            renderer.DrawMatrix(painter, shown, surface);
        }
        MapRenderer renderer(style);
        for (int row = 0; row < 40; row += 3) {
            for (int col = 0; col < 40; col += 5) {
                const QRect exposed = renderer.cellReach(col, row) & surface;
                QImage part = untouchedImage(exposed.width(), exposed.height());
                QPainter painter(&part);
                painter.translate(-exposed.topLeft());
                painter.setClipRect(exposed);
                renderer.ClearMap(painter, exposed);
                renderer.DrawMatrix(painter, shown, exposed);
                painter.end();
                ASSERT_EQ(part, whole.copy(exposed))
                    << "cell size " << s << ", row " << row << ", column " << col;
            }
        }
    }
}

} // namespace
} // namespace zelvorn
