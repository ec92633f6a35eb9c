/*
 * Map pages are painted into images at 300 dpi and judged by their pixels, since the hatches and
 * glyphs leave no other trace to compare. The tests look at the header text, the legend's hatches,
 * whether generated systems stay on their paper, and how the label font shrinks. Fixed seeds feed
 * the generator, and the image or a small stand-alone device supplies the resolution for font
 * metrics. The layout is asked of the same page object that draws, so both rest on the same
 * extent.
 */
#include "printing/MapPage.h"
#include "printing/PrintFonts.h"

#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"
#include "render/MapRenderer.h"
#include "render/MapStyle.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace zelvorn {
namespace {

// Laid over the whole image before drawing, so a pixel that still has this colour was not painted.
const QRgb Untouched = qRgb(1, 2, 3);
// The printable part of an A4 sheet at 300 dpi, as the print server's printer has it.
const QSize A4Portrait(2395, 3424);

QImage blankPaper(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // Qt stores resolution in dots per metre: 300 / 0.0254 rounds to 11811. Fonts sized in points
    // take their pixel height from it, so without these two lines text would have a different size
    // from that on paper.
    image.setDotsPerMeterX(qRound(300 / 0.0254));
    image.setDotsPerMeterY(qRound(300 / 0.0254));
    image.fill(Qt::white);
    return image;
}

// `code` above blue brings ICE to some nodes.
TMatrix generated(int size, uint32_t seed, int32_t code = scBlue) {
    TMatrix matrix;
    matrix.Settings.GridWidth = size;
    matrix.Settings.GridHeight = size;
    // Half the side is the number of steps asked for: 15 for a grid of 30, and 49 for one of 99
    // after the division drops the half.
    matrix.Settings.MinStepsToCPU = size / 2;
    matrix.Settings.SystemCode = code;
    // Blue keeps the code locked; a higher code unlocks it.
    matrix.Settings.LockCode = code == scBlue;
    MersenneRandom random(seed);
    MatrixGenerator generator;
    generator.run(matrix, random);
    return matrix;
}

QSize pageFor(const MapPage& page) {
    // The paper is turned the way the extent asks, so the page is tested in the orientation that
    // suits its map.
    return page.extent().wantsPortrait() ? A4Portrait : A4Portrait.transposed();
}

bool isBlack(QRgb pixel) {
    // The limit leaves room for edges softened by smoothing, which are dark grey and not pure
    // black.
    return qGray(pixel) < 64;
}
bool isYellow(QRgb pixel) {
    // Only the pure colour counts, so pixels blended at an edge are not taken for a glyph.
    return pixel == qRgb(255, 255, 0);
}

TEST(MapPage, HeaderText) {
    TSettings settings;
    EXPECT_EQ(MapPage::headerText(settings).toStdString(),
              "Sistema de Matriz. Nivel del Sistema:4.  Código del Sistema:0.");
    settings.SystemRating = 12;
    settings.SystemCode = 3;
    EXPECT_EQ(MapPage::headerText(settings).toStdString(),
              "Sistema de Matriz. Nivel del Sistema:12.  Código del Sistema:3.");
}

// Each legend square holds its code's hatch in black: which way its lines run
// shows in which neighbours of a black pixel are black too.
TEST(MapPage, LegendHatchesByCode) {
    // An empty matrix leaves the legend without map glyphs beneath it.
    TMatrix matrix;
    const MapPage page(matrix, true, true);
    QImage image = blankPaper(QSize(1600, 400));
    QPainter painter(&image);
    page.draw(painter, image.size());
    painter.end();

    const int h = MapPage::headerLineHeight(image);
    // The header's line height h is the unit of the legend. Smaller squares would hold too few
    // hatch lines for the counts below to tell directions apart.
    ASSERT_GT(h, 30);
    enum { Rising, Falling, Across, Down };
    // Image rows grow downwards, so one step right and one up is the rising diagonal.
    const QPoint steps[4] = {{1, -1}, {1, 1}, {1, 0}, {0, 1}};
    // Codes 0 and 1 have lines in one direction, code 2 crosses level and upright lines, and code
    // 3 crosses both diagonals.
    const std::set<int> runs[4] = {{Rising}, {Falling}, {Across, Down}, {Rising, Falling}};
    for (int code = 0; code < 4; ++code) {
        const int left = MapPage::LegendSquareLeft[code] * h;
        int black = 0;
        int along[4] = {};
        // Two pixels are left out on every side to keep the square's outline out of the count; the
        // neighbours read below lie at most one pixel further and still miss the border.
        for (int y = h + 2; y < 2 * h - 2; ++y) {
            for (int x = left + 2; x < left + h - 2; ++x) {
                if (!isBlack(image.pixel(x, y)))
                    continue;
                ++black;
                for (int d = 0; d < 4; ++d)
                    along[d] += isBlack(image.pixel(QPoint(x, y) + steps[d]));
            }
        }
        ASSERT_GT(black, h) << "code " << code;
        // Along the hatch's lines a black pixel has black neighbours; across
        // them only where lines cross.
        for (const int d : runs[code]) {
            EXPECT_GT(along[d], black / 3) << "code " << code << " direction " << d;
            for (int u = 0; u < 4; ++u) {
                if (!runs[code].count(u)) {
                    // A line direction must have over one and a half times as many black
                    // neighbours as a direction without lines. With 200 across, 300 along is not
                    // enough but 301 is.
                    EXPECT_GT(along[d], 3 * along[u] / 2)
                        << "code " << code << " direction " << d << " against " << u;
                }
            }
        }
        // Its outline, and its label one h to the right of it.
        EXPECT_TRUE(isBlack(image.pixel(left, h + h / 2))) << "code " << code;
        // The square ends at left + h and the label begins one h later, so black pixels in this
        // box can only come from the label.
        int label = 0;
        for (int y = h; y < 2 * h; ++y)
            for (int x = left + 2 * h; x < left + 3 * h; ++x)
                label += isBlack(image.pixel(x, y));
        EXPECT_GT(label, 0) << "code " << code;
    }
}

// Generated systems on A4: the glyphs stay on the page and below the legend,
// and the labels hang no lower than the page.
TEST(MapPage, GeneratedSystemsFitTheirPage) {
    for (const auto& [size, seed] : {std::pair{30, 3u}, std::pair{99, 99u}}) {
        const TMatrix matrix = generated(size, seed);
        for (const bool labels : {false, true}) {
            const MapPage page(matrix, labels, labels);
            const QSize paper = pageFor(page);
            // The spare border catches anything drawn past the paper's edge, which an image of the
            // paper's own size would cut off unseen.
            const int margin = 200;
            QImage image = blankPaper(paper + QSize(2 * margin, 2 * margin));
            image.fill(Untouched);
            QPainter painter(&image);
            // Moves the page's origin to the inner corner; each later comparison with the page
            // must add the margin again.
            painter.translate(margin, margin);
            page.draw(painter, paper);
            painter.end();

            const MapPageLayout layout = page.layout(image, paper);
            const QRect onPage(margin, margin, paper.width(), paper.height());
            int outside = 0, below = 0, yellowInBand = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (pixel == Untouched || pixel == qRgb(255, 255, 255))
                        continue;
                    outside += !onPage.contains(x, y);
                    below += y > onPage.bottom();
                    // The header and legend may put dark pixels in the band, so only yellow tells
                    // that a map glyph has reached it.
                    yellowInBand += isYellow(pixel) && y < margin + layout.MapTop;
                }
            }
            const std::string name = std::to_string(size) + (labels ? " with labels" : "");
            // With labels on, ink past the side edges is accepted, but ink below the page never
            // is.
            if (!labels) {
                EXPECT_EQ(outside, 0) << name;
            }
            EXPECT_EQ(below, 0) << name;
            EXPECT_EQ(yellowInBand, 0) << name;
        }
    }
}

TEST(MapPage, LabelsShrinkToFitBetweenNodes) {
    // Nothing is painted on this image; its resolution is all that the font metrics need.
    QImage device = blankPaper(QSize(10, 10));
    {
        const TMatrix matrix = generated(30, 3);
        const MapPage page(matrix, true, false);
        const int side = page.layout(device, pageFor(page)).CellSide;
        // On a grid of 30 the cells are large enough for the labels to keep their full size.
        EXPECT_EQ(page.labelFont(device, side).pointSizeF(), LabelPointSize);
    }
    const TMatrix matrix = generated(99, 99, scGreen);
    const MapPage page(matrix, true, false);
    const int side = page.layout(device, pageFor(page)).CellSide;
    const QFont font = page.labelFont(device, side);
    EXPECT_LT(font.pointSizeF(), LabelPointSize);
    EXPECT_GE(font.pointSizeF(), MapPage::MinLabelPointSize);
    const QFontMetrics metrics(font, &device);
    // A label may be no taller than one cell, and the widest may take two cells less a quarter of
    // one: for a side of 22 that is 44 - 5 = 39 pixels.
    EXPECT_LE(metrics.height(), side);
    const MapRenderer words(MapStyle::print(side, font, true, false));
    EXPECT_LE(metrics.horizontalAdvance(words.labelText(matrix.highestNodeNumber(), 0)),
              2 * side - side / 4);
    // With " PAI" after the numbers the labels shrink further, to fit too.
    const MapPage withIce(matrix, true, true);
    const QFont iceFont = withIce.labelFont(device, side);
    EXPECT_LT(iceFont.pointSizeF(), font.pointSizeF());
    const MapRenderer iceWords(MapStyle::print(side, iceFont, true, true));
    // The ICE suffix needs a node that has ICE, so the longest such label comes from the highest
    // number among those nodes, which may be below the highest number overall.
    int32_t iceNode = 0;
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index) {
        const TMatrixCell& cell = matrix.CellList[index];
        if (isNode(cell.NodeType) && cell.IceType != 0)
            iceNode = std::max(iceNode, cell.NodeNumber);
    }
    // Three digits make sure that a long label is measured.
    ASSERT_GT(iceNode, 99);
    EXPECT_LE(QFontMetrics(iceFont, &device).horizontalAdvance(iceWords.labelText(iceNode, 1)),
              2 * side - side / 4);
}

} // namespace
} // namespace zelvorn
