/*
 * Checks how a map widget turns pointer positions into cells, marks the cell under the pointer and
 * sizes itself for scrolling. The tests wrap a small matrix in a document and drive a view with
 * mouse events sent straight to it. Results are read from signal spies or from images; the
 * expected image comes from a view that saw no pointer, with the dotted rectangle drawn in
 * afterwards. Points name the column first, while matrix cells take the row first.
 */
#include "mainwindow/MapView.h"

#include "document/MatrixDocument.h"
#include "model/Matrix.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace zelvorn {

namespace {
constexpr int CellSize = 20;

TMatrix smallSystem() {
    TMatrix matrix;
    matrix.Settings.GridWidth = 10;
    matrix.Settings.GridHeight = 10;
    // The row comes before the column here: put(0, 2, ...) is the cell QPoint(2, 0), 40 pixels
    // right of the map's corner.
    const auto put = [&matrix](int row, int col, int32_t type, int32_t code, int32_t number) {
        TMatrixCell& cell = matrix.cell(row, col);
        cell.NodeType = type;
        cell.SecurityCode = code;
        cell.NodeNumber = number;
    };
    put(0, 0, ntSAN, scBlue, 1);
    put(1, 0, ntVertConnector, 0, -1);
    put(2, 0, ntSPU, scGreen, 2);
    put(2, 1, ntHorzConnector, 0, -1);
    put(2, 2, ntDS, scOrange, 3);
    put(0, 2, ntCPU, scRed, 4);
    return matrix;
}

// A document holding `matrix`, for a view to show.
std::unique_ptr<MatrixDocument> documentOf(const TMatrix& matrix) {
    auto document = std::make_unique<MatrixDocument>(1);
    document->reset(matrix);
    return document;
}

void send(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(point), widget.mapToGlobal(QPointF(point)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void move(QWidget& widget, QPoint point, Qt::MouseButtons buttons = Qt::NoButton) {
    send(widget, QEvent::MouseMove, point, Qt::NoButton, buttons);
}

// What the window shows: the backing store after the paints so far, not a fresh render.
QImage onScreen(QWidget& widget) {
    // Runs the paints still queued, or the grab would show the window as it was before them.
    QCoreApplication::processEvents();
    return widget.screen()
        ->grabWindow(widget.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The map as a view that never saw the pointer paints it.
QImage unmarked(const TMatrix& matrix, QSize size) {
    const auto document = documentOf(matrix);
    MapView view(*document, MapViewPolicy::gameMaster());
    view.setCellSize(CellSize);
    view.resize(size);
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The dotted rectangle inverts every other outline pixel of the cell at `corner`.
QImage withFocusAt(QImage image, QPoint corner) {
    // QRect::right() and bottom() are the last pixels inside, so the loops include them: a corner
    // at (40, 40) covers 40 to 59 both ways. The cell has to lie inside the image, as setPixel()
    // needs valid coordinates.
    const QRect rect(corner, QSize(CellSize, CellSize));
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const bool outline =
                x == rect.left() || x == rect.right() || y == rect.top() || y == rect.bottom();
            // Even sums are inverted: (40, 40) changes, (41, 40) does not. Inverting flips the
            // alpha byte too, so it is set back to opaque; white 0xffffffff becomes black
            // 0xff000000.
            if (outline && (x + y) % 2 == 0)
                image.setPixel(x, y, ~image.pixel(x, y) | 0xff000000u);
        }
    }
    return image;
}

// Equal images give an empty string, so a failing QCOMPARE against QString() prints where the
// first difference lies.
QString firstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2)").arg(x).arg(y);
    return {};
}
} // namespace

class MapViewTest : public QObject {
    Q_OBJECT

private slots:
    void cellAt_data();
    void cellAt();
    void focusRectangleFollowsThePointer_data();
    void focusRectangleFollowsThePointer();
    void refreshTakesTheFocusRectangleAway();
    void buttonsReportTheirCells();
    void surfaceSpansTheMapAndTheViewport();
    void thePlayersMapIsCentredAndTakesNoPointer();
};

// Dividing by the cell size drops the fraction toward zero: 125 / 20 gives 6 and 47 / 20 gives 2.
// So -3 / 10 is still 0, while -10 / 10 is -1; rounding down would give -1 for both. Cells past
// the grid are not clamped.
void MapViewTest::cellAt_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("scale 2, inside") << QPoint(125, 47) << 20 << QPoint(6, 2);
    QTest::newRow("cell border") << QPoint(49, 50) << 50 << QPoint(0, 1);
    QTest::newRow("beyond the grid") << QPoint(400, 50) << 10 << QPoint(40, 5);
    QTest::newRow("just left of the surface") << QPoint(-3, 5) << 10 << QPoint(0, 0);
    QTest::newRow("just above the surface") << QPoint(7, -9) << 10 << QPoint(0, 0);
    QTest::newRow("a whole cell left") << QPoint(-10, 0) << 10 << QPoint(-1, 0);
}

void MapViewTest::cellAt() {
    QFETCH(QPoint, point);
    QFETCH(int, cellSize);
    QFETCH(QPoint, cell);
    QCOMPARE(MapView::cellAt(point, cellSize), cell);

    // The same through a pointer movement, as a drag out of the surface reports it.
    const auto document = documentOf(smallSystem());
    MapView view(*document, MapViewPolicy::gameMaster());
    view.setCellSize(cellSize);
    QSignalSpy moved(&view, &MapView::pointerMovedToCell);
    move(view, point, Qt::LeftButton);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(QPoint(moved.at(0).at(0).toInt(), moved.at(0).at(1).toInt()), cell);
}

// Each corner is the last point's cell times 20: (230, 100) is column 11, row 5, so (220, 100),
// past the ten columns of the map but inside the 260 pixel view. A point at x = -4 still counts as
// column 0 and gives (0, 20).
void MapViewTest::focusRectangleFollowsThePointer_data() {
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("to the right-hand neighbour")
        << QList<QPoint>{{25, 45}, {45, 45}} << QPoint(40, 40);
    QTest::newRow("from the top-left cell") << QList<QPoint>{{3, 3}, {23, 3}} << QPoint(20, 0);
    QTest::newRow("within one cell") << QList<QPoint>{{41, 2}, {58, 19}, {50, 10}} << QPoint(40, 0);
    QTest::newRow("beyond the grid") << QList<QPoint>{{150, 150}, {230, 100}} << QPoint(220, 100);
    QTest::newRow("dragged out to the left") << QList<QPoint>{{30, 30}, {-4, 30}} << QPoint(0, 20);
}

void MapViewTest::focusRectangleFollowsThePointer() {
    QFETCH(QList<QPoint>, path);
    QFETCH(QPoint, corner);
    const TMatrix matrix = smallSystem();
    // Wider and taller than the 200 x 200 map, as in a large window.
    const QSize size(260, 240);
    const auto document = documentOf(matrix);
    MapView view(*document, MapViewPolicy::gameMaster());
    view.setCellSize(CellSize);
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    for (const QPoint& point : path) {
        // Qt passes movements outside a widget to it only while a button is held, so a negative x
        // comes as a drag.
        move(view, point, point.x() < 0 ? Qt::LeftButton : Qt::NoButton);
        // Paints after each movement, so that a rectangle left behind at an earlier cell would
        // stay in the window and be found.
        QCoreApplication::processEvents();
    }
    const QImage expected = withFocusAt(unmarked(matrix, size), corner);
    QCOMPARE(firstDifference(onScreen(view), expected), QString());
    QCOMPARE(firstDifference(view.grab().toImage().convertToFormat(QImage::Format_RGB32), expected),
             QString());
}

void MapViewTest::refreshTakesTheFocusRectangleAway() {
    const TMatrix matrix = smallSystem();
    const auto document = documentOf(matrix);
    MapView view(*document, MapViewPolicy::gameMaster());
    view.setCellSize(CellSize);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The size is settled only once the window is shown, so the comparison image is made here.
    const QImage plain = unmarked(matrix, view.size());

    move(view, QPoint(45, 45));
    QCOMPARE(firstDifference(onScreen(view), withFocusAt(plain, QPoint(40, 40))), QString());
    view.refreshMap();
    QCOMPARE(firstDifference(onScreen(view), plain), QString());
    // The first movement after it draws a rectangle and removes none.
    move(view, QPoint(65, 45));
    // 65 / 20 is column 3, so the corner is at x = 60. A second inversion at (40, 40) would leave
    // stray dots there.
    QCOMPARE(firstDifference(onScreen(view), withFocusAt(plain, QPoint(60, 40))), QString());
}

// The counts are read right after each sendEvent(), which delivers the event before it returns. At
// 20 pixels a cell (45, 25) is column 2, row 1, and (185, 5) is column 9, row 0.
void MapViewTest::buttonsReportTheirCells() {
    const auto document = documentOf(smallSystem());
    MapView view(*document, MapViewPolicy::gameMaster());
    view.setCellSize(CellSize);
    QSignalSpy right(&view, &MapView::rightButtonPressed);
    QSignalSpy doubleClicked(&view, &MapView::leftDoubleClicked);

    send(view, QEvent::MouseButtonPress, QPoint(45, 25), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(right.count(), 0);
    QCOMPARE(doubleClicked.count(), 0);

    send(view, QEvent::MouseButtonPress, QPoint(45, 25), Qt::RightButton, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).toInt(), 2);
    QCOMPARE(right.at(0).at(1).toInt(), 1);

    send(view, QEvent::MouseButtonDblClick, QPoint(45, 25), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(right.count(), 1);

    // The second press of a right double-click is a press too.
    send(view, QEvent::MouseButtonDblClick, QPoint(185, 5), Qt::RightButton, Qt::RightButton);
    QCOMPARE(right.count(), 2);
    QCOMPARE(right.at(1).at(0).toInt(), 9);
    QCOMPARE(right.at(1).at(1).toInt(), 0);
    QCOMPARE(doubleClicked.count(), 1);
}

void MapViewTest::surfaceSpansTheMapAndTheViewport() {
    TMatrix matrix = smallSystem();
    matrix.Settings.GridWidth = 99;
    matrix.Settings.GridHeight = 99;
    const auto document = documentOf(matrix);
    QScrollArea area;
    area.setWidgetResizable(true);
    // setWidget() hands the view to the scroll area, which deletes it. The area is declared after
    // the document, so both go before it.
    auto* view = new MapView(*document, MapViewPolicy::gameMaster());
    area.setWidget(view);
    area.resize(577, 438);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // 99 cells of 50 pixels make 4950, more than the viewport, so the view keeps its full size and
    // the furthest scroll position is 4950 minus the viewport width.
    view->setCellSize(50);
    QCoreApplication::processEvents();
    QCOMPARE(view->size(), QSize(4950, 4950));
    QCOMPARE(area.horizontalScrollBar()->maximum(), 4950 - area.viewport()->width());

    matrix.Settings.GridWidth = 30;
    matrix.Settings.GridHeight = 30;
    document->reset(matrix);
    // 30 cells of 10 pixels make 300, less than the viewport. The resizable scroll area stretches
    // the view to fill it, while mapExtent() stays at the map's own size.
    view->setCellSize(10);
    QCoreApplication::processEvents();
    QCOMPARE(view->size(), area.viewport()->size());
    QCOMPARE(view->mapExtent(), QSize(300, 300));
    QVERIFY(!area.horizontalScrollBar()->isVisible());
}

void MapViewTest::thePlayersMapIsCentredAndTakesNoPointer() {
    const auto document = documentOf(smallSystem());
    // Row times grid width plus column: row 2, column 2 is 22.
    const int ds = 2 * 10 + 2;
    document->setRevealed(ds, true);
    MapView view(*document, MapViewPolicy::players());
    view.setCellSize(CellSize);
    // The spare room is split evenly: (260 - 200) / 2 gives 30 and (240 - 200) / 2 gives 20, the
    // origin expected below.
    view.resize(260, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The 200 x 200 map in the middle of the surface.
    QCOMPARE(view.origin(), QPoint(30, 20));
    const QImage before = onScreen(view);
    const QPoint dsCorner = view.origin() + QPoint(2, 2) * CellSize;
    QCOMPARE(before.pixel(dsCorner + QPoint(3, 3)), qRgb(192, 192, 192));
    // The SAN is not revealed: white where its bar would be.
    QCOMPARE(before.pixel(view.origin() + QPoint(5, 8)), qRgb(255, 255, 255));

    QSignalSpy moved(&view, &MapView::pointerMovedToCell);
    QSignalSpy right(&view, &MapView::rightButtonPressed);
    QSignalSpy doubleClicked(&view, &MapView::leftDoubleClicked);
    move(view, dsCorner + QPoint(5, 5));
    send(view, QEvent::MouseButtonPress, dsCorner, Qt::RightButton, Qt::RightButton);
    send(view, QEvent::MouseButtonDblClick, dsCorner, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(moved.count() + right.count() + doubleClicked.count(), 0);
    // No focus rectangle on the players' screen.
    QCOMPARE(firstDifference(onScreen(view), before), QString());
}

} // namespace zelvorn

int main(int argc, char** argv) {
    // QApplication picks its platform plugin while it is constructed, so the variable has to be
    // set before. A value the caller has set is kept, which allows a run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zelvorn::MapViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MapViewTest.moc"
