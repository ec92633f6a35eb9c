// The main window's "View" menu and what helps reading the map: the details of
// the cell under the pointer, the legend, and zooming that keeps the place.
#include "MainWindow.h"

#include "ElidingLabel.h"
#include "LegendView.h"
#include "MapView.h"
#include "MapZoom.h"
#include "NodePanel.h"
#include "document/MatrixDocument.h"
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
const QString LegendShownKey = QStringLiteral("view/legendShown");

// The dock's own close button closes it; the window going away does not.
class LegendCloseWatch : public QObject {
public:
    LegendCloseWatch(QSettings& memory, QObject* parent) : QObject(parent), m_memory(memory) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            m_memory.setValue(LegendShownKey, false);
        return false;
    }

private:
    QSettings& m_memory;
};
} // namespace

void MainWindow::buildViewMenu() {
    QMenu* view = addMenu("viewMenu", QStringLiteral("&View"), QStringLiteral("View menu"));
    // Right after "&Scale".
    QAction* options = findChild<QMenu*>(QStringLiteral("Option1"))->menuAction();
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
    scroller->setMinimumWidth(legendView->sizeHint().width() +
                              scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    scroller->setBackgroundRole(QPalette::Base);
    m_legendDock->setWidget(scroller);
    addDockWidget(Qt::RightDockWidgetArea, m_legendDock);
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
    in->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    addItem(view, "zoomOutItem", QStringLiteral("Zoom &Out"),
            QStringLiteral("Smaller cells, the centre of the view kept"),
            QKeySequence(QStringLiteral("Ctrl+-")), &MainWindow::zoomOut);
    addItem(view, "fitSystemItem", QStringLiteral("&Fit System"),
            QStringLiteral("The largest scale that shows the whole system"),
            QKeySequence(QStringLiteral("Ctrl+0")), &MainWindow::fitSystem);

    connect(m_mapView, &MapView::markCleared, this, [this] {
        m_hoveredCell.reset();
        showCellDetails();
    });
    connect(m_document, &MatrixDocument::changed, this, [this] { showCellDetails(); });
    connect(m_mapView, &MapView::zoomRequested, this, [this](int steps, QPoint surfacePoint) {
        runCommand([&] { zoomAt(steps, surfacePoint); });
    });
}

void MainWindow::showCellDetails() {
    auto* panel = static_cast<ElidingLabel*>(m_panels[1]);
    panel->setText(m_hoveredCell
                       ? cellDetails(m_document->matrix(), m_hoveredCell->x(), m_hoveredCell->y())
                       : QString());
    // Where the window is too narrow for them, the details also show beside the pointer.
    m_mapView->setToolTip(panel->cutsText() ? panel->text() : QString());
}

QPoint MainWindow::scrollPosition() const {
    return {m_scrollArea->horizontalScrollBar()->value(),
            m_scrollArea->verticalScrollBar()->value()};
}

void MainWindow::zoomTo(int newScale,
                        const std::function<QPoint(int cellSize, QSize viewport)>& scrollFor) {
    setScale(std::clamp(newScale, SmallestScale, LargestScale));
    // The scroll area shows or hides its bars for the new size in a queued
    // call; have it done now, so that the viewport has its final size.
    QCoreApplication::sendPostedEvents(m_scrollArea, QEvent::MetaCall);
    const QPoint scroll = scrollFor(m_cellSize, m_scrollArea->viewport()->size());
    m_scrollArea->horizontalScrollBar()->setValue(scroll.x());
    m_scrollArea->verticalScrollBar()->setValue(scroll.y());
}

void MainWindow::zoomIn() {
    const QSize viewport = m_scrollArea->viewport()->size();
    const QPoint cell = MapView::cellAt(
        scrollPosition() + QPoint(viewport.width() / 2, viewport.height() / 2), m_cellSize);
    zoomTo(scale() + 1, [cell](int cellSize, QSize view) {
        return scrollCentringCell(cell, QPoint(view.width() / 2, view.height() / 2), cellSize);
    });
}

void MainWindow::zoomOut() {
    const QSize viewport = m_scrollArea->viewport()->size();
    const QPoint cell = MapView::cellAt(
        scrollPosition() + QPoint(viewport.width() / 2, viewport.height() / 2), m_cellSize);
    zoomTo(scale() - 1, [cell](int cellSize, QSize view) {
        return scrollCentringCell(cell, QPoint(view.width() / 2, view.height() / 2), cellSize);
    });
}

void MainWindow::zoomAt(int steps, QPoint surfacePoint) {
    const int oldSize = m_cellSize;
    const QPoint viewportPoint = surfacePoint - scrollPosition();
    zoomTo(scale() + steps, [=](int cellSize, QSize) {
        return scrollKeepingPoint(surfacePoint, viewportPoint, oldSize, cellSize);
    });
}

void MainWindow::fitSystem() {
    const TMatrix& matrix = m_document->matrix();
    const TCellRange used = usedCells(matrix);
    const QSize grid(matrix.GridWidth(), matrix.GridHeight());
    const int bar = m_scrollArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                       m_scrollArea);
    const int fitting = scaleFitting(used, grid, m_scrollArea->maximumViewportSize(), bar);
    const QRect cells = used.isEmpty() ? QRect(QPoint(0, 0), grid)
                                       : QRect(used.FirstCol, used.FirstRow,
                                               used.LastCol - used.FirstCol + 1,
                                               used.LastRow - used.FirstRow + 1);
    zoomTo(fitting, [cells](int cellSize, QSize view) {
        const QPoint centre(cells.x() * cellSize + cells.width() * cellSize / 2,
                            cells.y() * cellSize + cells.height() * cellSize / 2);
        return centre - QPoint(view.width() / 2, view.height() / 2);
    });
}

} // namespace zelvorn
