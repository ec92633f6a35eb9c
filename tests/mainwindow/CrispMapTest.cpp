// The maps at the screen's device pixel ratio: run once as the screen is and
// once with QT_SCALE_FACTOR=2. At a ratio of 1 a view paints what the tool's
// map image holds, pixel for pixel; at 2 it draws its lines, glyphs and labels
// at device resolution over the same geometry in logical pixels.

#include "mainwindow/MapView.h"

#include "document/MatrixDocument.h"
#include "files/MatrixFile.h"
#include "model/PlayersView.h"
#include "model/RevealSet.h"
#include "render/MapImage.h"
#include "render/MapStyle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace zelvorn {

namespace {
const QString Sample = QStringLiteral(ZELVORN_TEST_DATA_DIR "/generated-30x30-seed3.mat");

struct Shown {
    std::unique_ptr<MatrixDocument> Document;
    std::unique_ptr<MapView> View;
    QImage OnScreen; // at the screen's ratio
    QImage Tool;     // at a ratio of 1, as the tool draws it
};

Shown show(bool players, int cellSize) {
    Shown shown;
    shown.Document = std::make_unique<MatrixDocument>(1);
    shown.Document->reset(*MatrixFileReader().read(Sample));
    shown.Document->revealAll();
    const TMatrix& matrix = shown.Document->matrix();
    shown.View = std::make_unique<MapView>(*shown.Document, players ? MapViewPolicy::players()
                                                                    : MapViewPolicy::gameMaster());
    shown.View->setCellSize(cellSize);
    shown.View->resize(shown.View->mapExtent());
    shown.OnScreen = shown.View->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect grid(QPoint(0, 0), shown.View->mapExtent());
    shown.Tool = players ? renderMapArea(playersView(matrix, shown.Document->revealed(), {}).Shown,
                                         MapStyle::player(cellSize, false), grid)
                         : renderMapImage(matrix, cellSize);
    return shown;
}

QImage grabbed(MapView& view) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void pointAt(MapView& view, QPoint point) {
    QMouseEvent event(QEvent::MouseMove, QPointF(point), view.mapToGlobal(QPointF(point)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

// Where `colour` lies within the square of cell (col, row), in logical pixels.
QRect colourBox(const QImage& image, int col, int row, int s, QRgb colour) {
    const qreal ratio = image.devicePixelRatio();
    QRect box;
    for (int y = int(row * s * ratio); y < int((row + 1) * s * ratio); ++y)
        for (int x = int(col * s * ratio); x < int((col + 1) * s * ratio); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(int(x / ratio), int(y / ratio), 1, 1);
    return box;
}
} // namespace

class CrispMapTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() {
        QTest::addColumn<bool>("players");
        QTest::addColumn<int>("cellSize");
        for (const int s : {10, 30, 50}) {
            QTest::newRow(qPrintable(QStringLiteral("game master, %1").arg(s))) << false << s;
            QTest::newRow(qPrintable(QStringLiteral("players, %1").arg(s))) << true << s;
        }
    }

    void atRatioOneTheViewPaintsWhatTheToolDraws() {
        if (qApp->devicePixelRatio() != 1)
            QSKIP("a screen of device pixel ratio 1");
        QFETCH_GLOBAL(bool, players);
        QFETCH_GLOBAL(int, cellSize);
        const Shown shown = show(players, cellSize);
        QCOMPARE(shown.OnScreen.devicePixelRatio(), 1.0);
        QCOMPARE(shown.OnScreen, shown.Tool);
    }

    void atRatioTwoTheViewDrawsAtDeviceResolution() {
        if (qApp->devicePixelRatio() != 2)
            QSKIP("a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2)");
        QFETCH_GLOBAL(bool, players);
        QFETCH_GLOBAL(int, cellSize);
        const Shown shown = show(players, cellSize);
        const QImage& fine = shown.OnScreen;
        QCOMPARE(fine.devicePixelRatio(), 2.0);
        QCOMPARE(fine.size(), shown.Tool.size() * 2);

        // Not the ratio-1 picture with every pixel doubled: where a label or a
        // slanted edge lies, the two device pixels of a logical one differ.
        const QImage doubled =
            shown.Tool.scaled(fine.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(fine != doubled);
        int split = 0;
        for (int y = 0; y < fine.height(); y += 2)
            for (int x = 0; x < fine.width(); x += 2)
                split += fine.pixel(x, y) != fine.pixel(x + 1, y) ||
                         fine.pixel(x, y) != fine.pixel(x, y + 1);
        QVERIFY2(split > 100, qPrintable(QString::number(split)));

        // The same geometry: every node's fill covers the same logical pixels
        // of its cell, to the pixel its outline may take.
        const TMatrix& matrix = shown.Document->matrix();
        const MapStyle style =
            players ? MapStyle::player(cellSize, false) : MapStyle::screen(cellSize);
        int nodes = 0;
        for (int row = 0; row < matrix.GridHeight(); ++row)
            for (int col = 0; col < matrix.GridWidth(); ++col) {
                const TMatrixCell& cell = matrix.cell(row, col);
                if (!isNode(cell.NodeType))
                    continue;
                const int code = players ? 0 : cell.SecurityCode;
                const QRgb fill = style.CodeBrushes[size_t(code)].color().rgb();
                const QRect wide = colourBox(shown.Tool, col, row, cellSize, fill);
                const QRect crisp = colourBox(fine, col, row, cellSize, fill);
                QVERIFY(!wide.isEmpty());
                QVERIFY2(crisp.adjusted(-1, -1, 1, 1).contains(wide) &&
                             wide.adjusted(-1, -1, 1, 1).contains(crisp),
                         qPrintable(QStringLiteral("cell %1, %2").arg(row).arg(col)));
                ++nodes;
            }
        QVERIFY(nodes > 10);
    }
    // The pointer's dotted rectangle inverts every other device pixel of the
    // cell's outline: single dots at any ratio, not blocks of the ratio's size.
    void focusRectangleDotsAreDevicePixels() {
        QFETCH_GLOBAL(bool, players);
        QFETCH_GLOBAL(int, cellSize);
        if (players)
            QSKIP("the players' map takes no pointer");
        Shown shown = show(false, cellSize);
        MapView& view = *shown.View;
        const QImage plain = grabbed(view);
        const QPoint cell(3, 2);
        pointAt(view, cell * cellSize + QPoint(cellSize / 2, cellSize / 2));
        const QImage pointed = grabbed(view);

        const int ratio = int(plain.devicePixelRatio());
        const QRect outline(cell * cellSize * ratio, QSize(cellSize, cellSize) * ratio);
        QImage expected = plain;
        for (int y = outline.top(); y <= outline.bottom(); ++y)
            for (int x = outline.left(); x <= outline.right(); ++x) {
                const bool edge = x == outline.left() || x == outline.right() ||
                                  y == outline.top() || y == outline.bottom();
                if (edge && (x + y) % 2 == 0)
                    expected.setPixel(x, y, ~plain.pixel(x, y) | 0xff000000u);
            }
        QVERIFY(pointed != plain);
        QCOMPARE(pointed, expected);
    }

    // The hatch over the cells hidden from the players: lines one device pixel
    // wide, eight device pixels apart along every row of a hidden cell.
    void hiddenCellHatchIsDrawnAtDeviceResolution() {
        QFETCH_GLOBAL(bool, players);
        QFETCH_GLOBAL(int, cellSize);
        if (players)
            QSKIP("the hatch is on the game master's map");
        Shown shown = show(false, cellSize);
        shown.Document->hideAll();
        MapView& view = *shown.View;
        const QImage plain = grabbed(view);
        view.setMarksHidden(true);
        const QImage hatched = grabbed(view);

        const int ratio = int(plain.devicePixelRatio());
        const int side = cellSize * ratio;
        const TMatrix& matrix = shown.Document->matrix();
        int rows = 0;
        for (int row = 0; row < matrix.GridHeight(); ++row)
            for (int col = 0; col < matrix.GridWidth(); ++col) {
                const bool hidden = isRevealable(matrix.cell(row, col).NodeType);
                for (int y = row * side; y < (row + 1) * side; ++y) {
                    QList<int> lines;
                    for (int x = col * side; x < (col + 1) * side; ++x)
                        if (hatched.pixel(x, y) != plain.pixel(x, y))
                            lines.append(x);
                    if (!hidden) {
                        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("empty cell %1, %2")
                                                                 .arg(row)
                                                                 .arg(col)));
                        continue;
                    }
                    QVERIFY(!lines.isEmpty());
                    for (qsizetype i = 1; i < lines.size(); ++i)
                        QVERIFY2(lines[i] - lines[i - 1] == 8,
                                 qPrintable(QStringLiteral("cell %1, %2, device row %3")
                                                .arg(row)
                                                .arg(col)
                                                .arg(y)));
                    ++rows;
                }
            }
        QVERIFY(rows > 100);
    }
};

} // namespace zelvorn

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zelvorn::CrispMapTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CrispMapTest.moc"
