// The main window's "View" menu and what helps reading the map: the details of
// the cell under the pointer, the legend, and zooming that keeps the place.
#include "MainWindow.h"

#include "ElidingLabel.h"
#include "LegendView.h"
#include "MapScrollArea.h"
#include "MapView.h"
#include "MapZoom.h"
#include "NodePanel.h"
#include "document/MatrixDocument.h"
#include "render/MapScale.h"
#include "reports/CellDetails.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSizePolicy>
#include <QStatusBar>
#include <QStyle>

#include <algorithm>

namespace zelvorn {

namespace {
// Both the menu item and LegendCloseWatch store the legend's state under this key, and
// buildViewMenu reads it back with false as the default.
const QString LegendShownKey = QStringLiteral("view/legendShown");

// The dock's own close button closes it; the window going away does not.
class LegendCloseWatch : public QObject {
public:
    LegendCloseWatch(QSettings& memory, QObject* parent) : QObject(parent), m_memory(memory) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // A click on the dock's close button sends it a Close event, whereas closing the main
        // window merely hides it along with its parent. Only the first is a choice worth
        // remembering.
        if (event->type() == QEvent::Close)
            m_memory.setValue(LegendShownKey, false);
        // False passes the event on, so the dock still closes as usual.
        return false;
    }

private:
    QSettings& m_memory;
};
} // namespace

// Creates the "viewMenu" menu that other build methods look up by name, so it must run before
// them. It also needs the "Option1" menu, the map view and the settings to be in place.
void MainWindow::buildViewMenu() {
    QMenu* view = addMenu("viewMenu", QStringLiteral("&View"), QStringLiteral("View menu"));
    // Right after "&Scale".
    QAction* options = findChild<QMenu*>(QStringLiteral("Option1"))->menuAction();
    // The menu is taken off the bar and put back directly before "Option1", which fixes its place
    // among the others.
    menuBar()->removeAction(view->menuAction());
    menuBar()->insertAction(options, view->menuAction());

    m_legendDock = new QDockWidget(QStringLiteral("Legend"), this);
    m_legendDock->setObjectName(QStringLiteral("legendDock"));
    m_legendDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* scroller = new QScrollArea(m_legendDock);
    auto* legendView = new LegendView;
    scroller->setWidget(legendView);
    scroller->setFrameShape(QFrame::NoFrame);
    // As wide as the legend, scrolled only up and down.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the vertical scroll bar is added to the legend's own width. Without it the bar
    // would cover the right edge, which cannot be scrolled into view because the horizontal bar is
    // off.
    scroller->setMinimumWidth(legendView->sizeHint().width() +
                              scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    scroller->setBackgroundRole(QPalette::Base);
    m_legendDock->setWidget(scroller);
    addDockWidget(Qt::RightDockWidgetArea, m_legendDock);
    // Visibility is restored before the handler for the menu item is connected, and that handler
    // listens to triggered, which a change made by code does not emit. Restoring therefore writes
    // nothing back to the settings.
    const bool shown = m_memory->value(LegendShownKey, false).toBool();
    m_legendDock->setVisible(shown);

    QAction* legend = m_legendDock->toggleViewAction();
    legend->setObjectName(QStringLiteral("legendItem"));
    legend->setText(QStringLiteral("&Legend"));
    legend->setStatusTip(QStringLiteral("Show what the map's shapes, colours and labels mean"));
    legend->setChecked(shown);
    view->addAction(legend);
    // What the user chose, not what the window's closing does to the dock.
    connect(legend, &QAction::triggered, this,
            [this](bool on) { m_memory->setValue(LegendShownKey, on); });
    m_legendDock->installEventFilter(new LegendCloseWatch(*m_memory, m_legendDock));
    m_nodePanel = new NodePanel(*m_document, *m_memory, this);
    view->addAction(m_nodePanel->toggleAction());
    view->addSeparator();

    QAction* in = addItem(view, "zoomInItem", QStringLiteral("Zoom &In"),
                          QStringLiteral("Larger cells, the centre of the view kept"),
                          QKeySequence(QStringLiteral("Ctrl++")), &MainWindow::zoomIn);
    // This replaces the single shortcut given above. Ctrl+= lets the key work without Shift on
    // keyboards where plus and equals share a key.
    in->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    addItem(view, "zoomOutItem", QStringLiteral("Zoom &Out"),
            QStringLiteral("Smaller cells, the centre of the view kept"),
            QKeySequence(QStringLiteral("Ctrl+-")), &MainWindow::zoomOut);
    addItem(view, "fitSystemItem", QStringLiteral("&Fit System"),
            QStringLiteral("The largest scale that shows the whole system"),
            QKeySequence(QStringLiteral("Ctrl+0")), &MainWindow::fitSystem);

    // Once the pointer's cell is forgotten, the panel empties, and pointedCell finds no cell
    // unless the keys moved last.
    connect(m_mapView, &MapView::markCleared, this, [this] {
        m_hoveredCell.reset();
        showCellDetails();
    });
    // The pointer may rest on the same cell while its content changes, so the details are built
    // again on every change.
    connect(m_document, &MatrixDocument::changed, this, [this] { showCellDetails(); });
    connect(m_mapView, &MapView::zoomRequested, this, [this](int steps, QPoint surfacePoint) {
        runCommand([&] { zoomAt(steps, surfacePoint); });
    });
}

void MainWindow::showCellDetails() {
    // The cast is unchecked: slot 1 of m_panels has to hold an ElidingLabel. The text must be set
    // before cutsText is asked, so that the answer belongs to the new details.
    auto* panel = static_cast<ElidingLabel*>(m_panels[1]);
    panel->setText(m_hoveredCell
                       ? cellDetails(m_document->matrix(), m_hoveredCell->x(), m_hoveredCell->y())
                       : QString());
    // Where the window is too narrow for them, the details also show beside the pointer.
    m_mapView->setToolTip(panel->cutsText() ? panel->text() : QString());
}

int MainWindow::scale() const {
    return scaleOfCellSize(m_cellSize);
}

// The common path of all zooming. mapPoint gives, for a cell size, the map point to hold in place,
// and viewportPoint says where in the view it belongs; left out, it is the centre. The scale is
// set first because scrollToPlace calls mapPoint with the size the view then has.
void MainWindow::zoomTo(int newScale, const std::function<QPoint(int cellSize)>& mapPoint,
                        std::optional<QPoint> viewportPoint) {
    // Clamping lets callers ask for one step past either end. The scale then stays at its limit,
    // but the view is still scrolled to the place.
    setScale(std::clamp(newScale, SmallestScale, LargestScale));
    m_scrollArea->scrollToPlace(mapPoint, viewportPoint);
}

void MainWindow::zoomIn() {
    const QPoint cell =
        MapView::cellAt(m_scrollArea->mapPointAt(m_scrollArea->viewportCentre()), m_cellSize);
    // Aims at the middle of the cell found at the centre of the view. For column 4, row 2 that is
    // (90, 50) at a cell size of 20 and (108, 60) at 24, so the same cell stays central.
    zoomTo(scale() + 1, [cell](int size) { return cell * size + QPoint(size / 2, size / 2); });
}

void MainWindow::zoomOut() {
    const QPoint cell =
        MapView::cellAt(m_scrollArea->mapPointAt(m_scrollArea->viewportCentre()), m_cellSize);
    zoomTo(scale() - 1, [cell](int size) { return cell * size + QPoint(size / 2, size / 2); });
}

// Positive steps enlarge, negative ones shrink. The old cell size and the pointer's place in the
// viewport are both taken before zoomTo runs, as the change of scale alters what they are read
// from. With the surface point (300, 200) and a scroll position of (250, 120), the viewport point
// is (50, 80).
void MainWindow::zoomAt(int steps, QPoint surfacePoint) {
    const int oldSize = m_cellSize;
    zoomTo(
        scale() + steps, [=](int size) { return scaledMapPoint(surfacePoint, oldSize, size); },
        surfacePoint - m_scrollArea->scrollPosition());
}

void MainWindow::fitSystem() {
    const TCellRange used = usedCells(m_document->matrix());
    // The step between sizes is taken from scales 1 and 2, which relies on cell sizes being evenly
    // spaced over the whole range.
    const int fitting = m_scrollArea->cellSizeFitting(used, cellSizeOfScale(SmallestScale),
                                                      cellSizeOfScale(LargestScale),
                                                      cellSizeOfScale(2) - cellSizeOfScale(1));
    // First and last cells are both included, hence the + 1: columns 3 to 7 make a width of 5. A
    // system with no used cells falls back to the whole grid, its size worked out from the map's
    // extent.
    const QRect cells = used.isEmpty()
                            ? QRect(QPoint(0, 0), m_mapView->mapExtent() / m_cellSize)
                            : QRect(used.FirstCol, used.FirstRow, used.LastCol - used.FirstCol + 1,
                                    used.LastRow - used.FirstRow + 1);
    // The middle of the used cells at the middle of the view.
    zoomTo(scaleOfCellSize(fitting), [cells](int size) {
        // Multiplying before halving keeps the half cell of an odd width. Columns 3 to 7 at size
        // 20 give 60 + 5 * 20 / 2 = 110, the middle of column 5; halving first would give 100, its
        // left edge.
        return QPoint(cells.x() * size + cells.width() * size / 2,
                      cells.y() * size + cells.height() * size / 2);
    });
}

} // namespace zelvorn
