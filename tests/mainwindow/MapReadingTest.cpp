/*
 * Checks how the main map is read: the details of the cell under the pointer, the legend, and the
 * zooming and fitting that decide which part is seen. Each test starts a real main window, puts a
 * hand-made system into its document, drives it by actions or events sent to the map, and reads
 * back panels, scroll bars and pixels. Zoom tests work in surface pixels, where a viewport point
 * plus the scroll position gives the point on the map. The view must therefore be scrolled and
 * settled before a zoom, or the expected positions do not hold.
 */
#include "DesktopProgram.h"
#include "HandMadeMatrix.h"
#include "mainwindow/LegendView.h"
#include "mainwindow/MapScrollArea.h"
#include "mainwindow/MapView.h"
#include "render/MapRenderer.h"
#include "render/RunMarkRenderer.h"

#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace zelvorn;

// Lets a test table hold a TMatrix column and QFETCH take it out again. Qt needs the declaration
// outside any namespace.
Q_DECLARE_METATYPE(zelvorn::TMatrix)

namespace {
const QString LegendShownKey = QStringLiteral("view/legendShown");

struct Program : test::DesktopProgram {
    // Two programs given the same folder share what is remembered, which is how a test plays a
    // second run. The wait is for sizes: viewport and panel widths mean little before the window
    // is laid out.
    explicit Program(const QString& folder = QString()) : DesktopProgram(99, folder) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // What the program remembers between runs.
    bool remembersLegend() const {
        // Reads the settings file in the data folder instead of asking the window. A key that was
        // never written reads as false.
        return QSettings(QDir(dataFolder).filePath("zelvorn.ini"), QSettings::IniFormat)
            .value(LegendShownKey)
            .toBool();
    }
    QScrollBar* across() const { return window.scrollArea()->horizontalScrollBar(); }
    QScrollBar* down() const { return window.scrollArea()->verticalScrollBar(); }
    QPoint scroll() const { return {across()->value(), down()->value()}; }
    QSize viewport() const { return window.scrollArea()->viewport()->size(); }
    void scrollTo(QPoint at) {
        // The scroll area shows its bars for a new scale in a call of its own.
        QCoreApplication::processEvents();
        // The bars cut values down to their range, so the comparison after this catches a position
        // the grid cannot reach at the current scale.
        across()->setValue(at.x());
        down()->setValue(at.y());
        QCOMPARE(scroll(), at);
    }
    // A Ctrl + wheel turn of `notches` with the pointer at a surface point.
    void ctrlWheel(QPoint surfacePoint, int notches) {
        // The point is in the map widget's own coordinates, not the viewport's. Qt counts 120
        // units to one wheel notch; a negative number of notches turns back.
        MapView* map = window.mapView();
        QWheelEvent wheel(QPointF(surfacePoint), map->mapToGlobal(QPointF(surfacePoint)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        // Delivered before the call returns, so a test can read scale and scroll position straight
        // away.
        QCoreApplication::sendEvent(map, &wheel);
    }
};

// A 99 x 99 grid with a node in each of the given cells.
TMatrix nodesAt(std::initializer_list<QPoint> cells) {
    // The points hold column and row, while node() takes the row first, hence y before x below.
    // Numbers run from 1 in the order of the list.
    test::HandMadeMatrix made(99, 99);
    int number = 0;
    for (const QPoint& cell : cells)
        made.node(cell.y(), cell.x(), ntSM, ++number);
    return made.matrix();
}
} // namespace

class MapReadingTest : public QObject {
    Q_OBJECT

private slots:
    void detailsOfTheCellUnderThePointer_data();
    void detailsOfTheCellUnderThePointer();
    void legendIsRememberedAndDrawnByTheMapsRenderer();
    void wheelZoomKeepsTheCellUnderThePointerToThePixel();
    void zoomKeysKeepTheCentreCellCentred();
    void fitShowsTheUsedCellsCentred_data();
    void fitShowsTheUsedCellsCentred();
};

void MapReadingTest::detailsOfTheCellUnderThePointer_data() {
    QTest::addColumn<QPoint>("surfacePoint");
    QTest::addColumn<QString>("details");
    // The points are for 10 pixels a cell. (65, 45) is the middle of column 6, row 4; (69, 51)
    // lies in the last pixel column of the cell below; (60, 60) is the very first pixel of its
    // cell. With 30 columns, x = 305 is past the grid, where the details are empty.
    QTest::newRow("datastore") << QPoint(65, 45)
                               << QStringLiteral("DS 12 · Orange 7 · Gray Killer 9 · 3 files, "
                                                 "4,500 NY");
    QTest::newRow("connector") << QPoint(69, 51) << QStringLiteral("Vertical connector");
    QTest::newRow("CPU") << QPoint(60, 60) << QStringLiteral("CPU 13 · Green 5 · No ICE");
    QTest::newRow("empty cell") << QPoint(5, 5) << QStringLiteral("Empty cell, row 0, column 0");
    QTest::newRow("beyond the grid") << QPoint(305, 45) << QString();
}

void MapReadingTest::detailsOfTheCellUnderThePointer() {
    QFETCH(QPoint, surfacePoint);
    QFETCH(QString, details);
    Program program;
    test::HandMadeMatrix made;
    TMatrixCell& ds = made.node(4, 6, ntDS, 12);
    ds.SecurityCode = scOrange;
    ds.SecurityRating = 7;
    ds.IceType = 9;
    ds.IceRating = 9;
    // The three values above zero count as three files. Their sum, 45, reads as 4,500 in the
    // details.
    ds.FileValue = {10, 20, 15, 0, 0, 0};
    made.vertical(5, 6);
    made.node(6, 6, ntCPU, 13);
    program.document().reset(made.matrix());

    QLabel* panel = program.window.statusPanel(1);
    // The pointer visits the datastore first, so the panel has a text to lose. The empty result
    // beyond the grid then shows that it was cleared, not that it was never filled.
    QTest::mouseMove(program.window.mapView(), QPoint(65, 45));
    QTest::mouseMove(program.window.mapView(), surfacePoint);
    QCOMPARE(panel->text(), details);
    QCOMPARE(program.window.statusPanel(0)->text(),
             QStringLiteral("Double-click to write/modify this cell"));
    // Where the panel cuts the details short, they show beside the pointer too.
    const QString tip = program.window.mapView()->toolTip();
    if (details.isEmpty())
        QCOMPARE(tip, QString());
    else if (panel->fontMetrics().horizontalAdvance(details) > panel->width())
        QCOMPARE(tip, details);
    // The panel takes the room the window gives it.
    const int narrow = panel->width();
    // The panel must gain the full 300 pixels, so nothing else in the status bar may take a share.
    // The layout follows the resize later, hence the waiting comparison.
    program.window.resize(program.window.width() + 300, program.window.height());
    QTRY_COMPARE(panel->width(), narrow + 300);
    // One pixel down is still the same cell for each row of the table, but it is a new move, which
    // lets the map judge the tool tip again by the wider panel.
    QTest::mouseMove(program.window.mapView(), surfacePoint + QPoint(0, 1));
    QCOMPARE(panel->text(), details);
    QCOMPARE(program.window.mapView()->toolTip(), QString());

    // Leaving the map clears the panel; the move after it fills the panel again for the check on
    // scale.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(program.window.mapView(), &leave);
    QCOMPARE(panel->text(), QString());
    // A new scale puts another cell under the pointer, until it moves.
    QTest::mouseMove(program.window.mapView(), surfacePoint);
    program.item("scale2Action")->trigger();
    QCOMPARE(panel->text(), QString());
}

void MapReadingTest::legendIsRememberedAndDrawnByTheMapsRenderer() {
    // Outlives both programs. The first one ends with the inner block, so the second starts like a
    // new run on the same folder.
    QTemporaryDir folder;
    {
        Program program(folder.path());
        QDockWidget* dock = program.window.legendDock();
        QVERIFY(!dock->isVisible());
        QVERIFY(!program.item("legendAction")->isChecked());
        program.item("legendAction")->trigger();
        QTRY_VERIFY(dock->isVisible());
        QVERIFY(program.remembersLegend());
    }
    Program program(folder.path());
    QDockWidget* dock = program.window.legendDock();
    QVERIFY(dock->isVisible());
    QVERIFY(program.item("legendAction")->isChecked());

    auto* legend = dock->findChild<LegendView*>();
    QVERIFY(legend);
    QStringList names;
    for (const LegendView::Entry& entry : legend->entries())
        names << entry.Text;
    // The order counts as well as the wording.
    QCOMPARE(names, (QStringList{"SAN: system access node", "SPU: sub-processor",
                                 "CPU: central processor", "DS: datastore", "SM: slave module",
                                 "IOP: input/output port", "Vertical connector",
                                 "Horizontal connector", "Pending cell, while growing",
                                 "Blue", "Green", "Orange", "Red", "(7): node number 7",
                                 "(12) ICE: node 12, with ICE", "Visited", "Broken in",
                                 "ICE defeated", "Crashed", "Files taken",
                                 "Note (on your map only)", "Runner, by its letter"}));

    // The legend is grabbed once, in the same pixel format as the expected pictures, so equal
    // colours compare as equal values.
    const QImage shown = legend->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor windowText = legend->palette().color(QPalette::WindowText);
    for (const LegendView::Entry& entry : legend->entries()) {
        // The expected picture is made by the map's own renderers, so a change in how the map
        // draws a cell must reach the legend too. Numbers and ICE labels are switched on just for
        // entries that show them.
        MapStyle style = MapStyle::screen(LegendView::CellSize, windowText);
        style.LabelNumbers = style.LabelIce = entry.Labelled;
        // As large as the whole legend, so an entry is drawn at its own place and the same x and y
        // serve both pictures. The entry's text is not drawn here, which is why just the Drawn
        // rectangle is compared.
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            // The painter has its own block because it must finish before the pixels are read.
            QPainter painter(&expected);
            MapRenderer renderer(style);
            renderer.preparePainter(painter);
            renderer.drawCell(painter, entry.Sample, entry.TopLeft);
            // Run marks come second and so lie on top of the cell.
            RunMarkRenderer(LegendView::CellSize, true)
                .drawCell(painter, entry.Marks, entry.TopLeft);
        }
        // Checked before the loops, since reading a pixel outside an image gives no usable colour.
        QVERIFY2(QRect(QPoint(0, 0), shown.size()).contains(entry.Drawn), qPrintable(entry.Text));
        int differing = 0;
        // QRect's bottom and right are the last pixels inside it, so the loops include them: a
        // rectangle from 10 with a width of 20 ends at 29.
        for (int y = entry.Drawn.top(); y <= entry.Drawn.bottom(); ++y)
            for (int x = entry.Drawn.left(); x <= entry.Drawn.right(); ++x)
                differing += shown.pixel(x, y) != expected.pixel(x, y);
        QVERIFY2(differing == 0, qPrintable(entry.Text + ": " + QString::number(differing)));
        // Something was drawn: the glyph is not the bare background.
        QImage blank(entry.Drawn.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY2(shown.copy(entry.Drawn) != blank, qPrintable(entry.Text));
    }

    program.item("legendAction")->trigger();
    QVERIFY(!dock->isVisible());
    QVERIFY(!program.remembersLegend());
    // The dock's own close button counts as much as the menu.
    program.item("legendAction")->trigger();
    QVERIFY(program.remembersLegend());
    // Closing goes past the action, yet its check mark and the stored setting must both follow.
    dock->close();
    QVERIFY(!program.item("legendAction")->isChecked());
    QVERIFY(!program.remembersLegend());
}

void MapReadingTest::wheelZoomKeepsTheCellUnderThePointerToThePixel() {
    Program program;
    program.document().reset(nodesAt({QPoint(0, 0)}));
    program.item("scale2Action")->trigger();
    program.scrollTo(QPoint(300, 200));

    // Viewport point (123, 77): surface point (423, 277), cell 21, 13, pixel 3, 17 in it.
    program.ctrlWheel(QPoint(423, 277), 1);
    // One notch forward is one scale step, from 20 to 30 pixels, and the checked scale in the menu
    // goes with it.
    QCOMPARE(program.window.mapView()->cellSize(), 30);
    QVERIFY(program.item("scale3Action")->isChecked());
    QVERIFY(!program.item("scale2Action")->isChecked());
    // Pixel 3, 17 of 20 is pixel 4, 25 of 30: surface point (634, 415).
    QCOMPARE(program.scroll(), QPoint(511, 338));

    // Two notches back: pixel 4, 25 of 30 is pixel 1, 8 of 10.
    program.ctrlWheel(QPoint(634, 415), -2);
    QCOMPARE(program.window.mapView()->cellSize(), 10);
    QVERIFY(program.item("scale1Action")->isChecked());
    // The new scroll position is the new surface point less the viewport point. Cell 21, 13 with
    // pixel 1, 8 is (211, 138), and less (123, 77) that gives (88, 61). Fractions are dropped: 4 *
    // 10 / 30 is 1 and 25 * 10 / 30 is 8. The step before works alike: 634 - 123 = 511 and 415 -
    // 77 = 338.
    QCOMPARE(program.scroll(), QPoint(88, 61));

    // No scale below the smallest; without Ctrl the wheel scrolls instead.
    program.ctrlWheel(QPoint(211, 138), -1);
    QCOMPARE(program.window.mapView()->cellSize(), 10);
    QCOMPARE(program.scroll(), QPoint(88, 61));
    QWheelEvent plain(QPointF(211, 138), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(program.window.mapView(), &plain);
    QCOMPARE(program.window.mapView()->cellSize(), 10);
    // Qt hands an unaccepted wheel event on to the parent widget, so the turn can reach the scroll
    // area. Accepting it in the map would stop that.
    QVERIFY(!plain.isAccepted());
}

void MapReadingTest::zoomKeysKeepTheCentreCellCentred() {
    Program program;
    program.document().reset(nodesAt({QPoint(0, 0)}));
    program.item("scale2Action")->trigger();
    program.scrollTo(QPoint(300, 200));
    const QSize view = program.viewport();
    const QPoint centre(view.width() / 2, view.height() / 2);
    // The cell under the middle of the viewport at 20 pixels a cell. It is worked out once and
    // must stay the centre through all the zooming below.
    const QPoint cell = MapView::cellAt(program.scroll() + centre, 20);

    QCOMPARE(program.item("zoomInAction")->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}));
    program.item("zoomInAction")->trigger();
    QCOMPARE(program.window.mapView()->cellSize(), 30);
    QVERIFY(program.item("scale3Action")->isChecked());
    // The same centre point is used after the zoom, so the viewport must not have changed its
    // size.
    QCOMPARE(program.viewport(), view);
    // Unlike the wheel, the keys bring the middle of the cell to the centre, not the pixel that
    // was there. Column 29, for example, would have x = 29 * 30 + 15 = 885 in the middle of the
    // view.
    QCOMPARE(program.scroll() + centre, cell * 30 + QPoint(15, 15));

    // Two steps reach the smallest scale from 30 pixels; the third must change nothing, neither
    // scale nor centre.
    program.item("zoomOutAction")->trigger();
    program.item("zoomOutAction")->trigger();
    program.item("zoomOutAction")->trigger();
    QCOMPARE(program.window.mapView()->cellSize(), 10);
    QVERIFY(program.item("scale1Action")->isChecked());
    QCOMPARE(program.scroll() + centre, cell * 10 + QPoint(5, 5));

    // Four steps lead from 10 to 50 pixels, and the fifth finds no larger scale.
    for (int i = 0; i < 5; ++i)
        program.item("zoomInAction")->trigger();
    QCOMPARE(program.window.mapView()->cellSize(), 50);
    QVERIFY(program.item("scale5Action")->isChecked());
    QCOMPARE(program.scroll() + centre, cell * 50 + QPoint(25, 25));
}

void MapReadingTest::fitShowsTheUsedCellsCentred_data() {
    QTest::addColumn<TMatrix>("matrix");
    QTest::addColumn<int>("cellSize");
    // The rectangle counts cells, not pixels: columns and rows from the first used one to the
    // last. Nodes at columns 96 and 98 make it three wide.
    QTest::addColumn<QRect>("usedCells");
    const TMatrix empty10 = test::HandMadeMatrix(10, 10).matrix();
    QTest::newRow("top-left corner")
        << nodesAt({QPoint(0, 0), QPoint(2, 2)}) << 50 << QRect(0, 0, 3, 3);
    QTest::newRow("top-right corner")
        << nodesAt({QPoint(98, 0), QPoint(96, 2)}) << 50 << QRect(96, 0, 3, 3);
    QTest::newRow("bottom-right corner")
        << nodesAt({QPoint(98, 98), QPoint(96, 96)}) << 50 << QRect(96, 96, 3, 3);
    QTest::newRow("bottom-left, 20 columns")
        << nodesAt({QPoint(0, 98), QPoint(19, 97)}) << 20 << QRect(0, 97, 20, 2);
    // The scale is the largest at which the used cells fit. Twenty columns at 30 would need 600
    // pixels, more than the window's 577, so the row above expects 20. Ninety-nine cells fit at no
    // scale and get the smallest.
    QTest::newRow("opposite corners")
        << nodesAt({QPoint(0, 0), QPoint(98, 98)}) << 10 << QRect(0, 0, 99, 99);
    // Ten rows at 40 would need 400 pixels, and the view is less than 400 high, so 30 is the
    // answer.
    QTest::newRow("empty grid: the grid") << empty10 << 30 << QRect(0, 0, 10, 10);
}

void MapReadingTest::fitShowsTheUsedCellsCentred() {
    QFETCH(TMatrix, matrix);
    QFETCH(int, cellSize);
    QFETCH(QRect, usedCells);
    // The scales in the table depend on the size of the view, so a window of another height fails
    // here first and not in a puzzling way later.
    Program program;
    // The window's own size: 577 x 438, the map's view between menu and status bar.
    QVERIFY(program.viewport().height() > 300 && program.viewport().height() < 400);
    program.document().reset(matrix);
    program.item("scale3Action")->trigger();
    // Starts from a place away from the corner where the grid allows it, so the fit has to move
    // the view itself.
    program.scrollTo(QPoint(program.across()->maximum() / 2, program.down()->maximum() / 3));

    program.item("fitSystemAction")->trigger();
    QCOMPARE(program.window.mapView()->cellSize(), cellSize);
    QVERIFY(
        program.item(QStringLiteral("scale%1Action").arg(cellSize / 10).toLatin1())->isChecked());
    // Cells become surface pixels: columns 96 to 98 at 50 pixels begin at x = 4800 and are 150
    // wide.
    const QRect used(usedCells.topLeft() * cellSize, usedCells.size() * cellSize);
    const QRect shown(program.scroll(), program.viewport());
    // At the smallest scale 99 columns take 990 pixels, wider than the view, so there just the
    // centring is checked.
    if (used.width() <= shown.width()) {
        QVERIFY(shown.contains(used));
    }
    // Centred, unless the grid's edge stops the view first.
    const QPoint off = used.center() - shown.center();
    // The offset is positive when the used cells lie right of or below the middle of the view. A
    // pixel either way is rounding. Three cells in the top left corner have their middle near 75,
    // well left of the view's, and the view cannot scroll below 0, so that offset is accepted; the
    // far edge works alike with the maximum.
    const auto centredOrAtEdge = [](int offset, int value, int maximum) {
        return qAbs(offset) <= 1 || (offset < 0 && value == 0) || (offset > 0 && value == maximum);
    };
    // Each direction is judged alone, because a system can be stopped by an edge in one and
    // centred in the other.
    QVERIFY2(centredOrAtEdge(off.x(), program.scroll().x(), program.across()->maximum()),
             qPrintable(QString::number(off.x())));
    QVERIFY2(centredOrAtEdge(off.y(), program.scroll().y(), program.down()->maximum()),
             qPrintable(QString::number(off.y())));
}

QTEST_MAIN(MapReadingTest)
#include "MapReadingTest.moc"
