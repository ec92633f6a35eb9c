/*
 * Builds the map's legend dock and zoom actions, and keeps in the settings whether the legend
 * shows. Every zoom ends in zoomTo(), which sets the scale and then scrolls to a point computed
 * from the new cell size; the point is passed as a function because clamping can change the scale
 * asked for. Whatever describes the old view must be read before that call. The settings are held
 * by reference in the handlers and must outlive the dock and this object.
 */
#include "ViewCommands.h"

#include "CommandItems.h"
#include "LegendView.h"
#include "MainWindow.h"
#include "MapScrollArea.h"
#include "MapView.h"
#include "MapZoom.h"
#include "document/MatrixDocument.h"
#include "render/MapScale.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QScrollArea>
#include <QSettings>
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
        // False lets the close go on; the filter only watches.
        return false;
    }

private:
    QSettings& m_memory;
};
} // namespace

ViewCommands::ViewCommands(const MatrixDocument& document, MainWindow& window, QSettings& memory)
    : QObject(&window), m_document(document), m_window(window) {
    buildLegend(memory);
    QAction* in = commandItem(this, &window, "zoomInItem", tr("Zoom &In"),
                              tr("Larger cells, the centre of the view kept"),
                              QKeySequence(QStringLiteral("Ctrl++")), [this] { zoomIn(); });
    // Replaces the single shortcut given above. Many keyboards have plus as the shifted equals
    // key, so Ctrl with the unshifted key zooms in too.
    in->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    m_zoomItems = {
        in,
        commandItem(this, &window, "zoomOutItem", tr("Zoom &Out"),
                    tr("Smaller cells, the centre of the view kept"),
                    QKeySequence(QStringLiteral("Ctrl+-")), [this] { zoomOut(); }),
        commandItem(this, &window, "fitSystemItem", tr("&Fit System"),
                    tr("The largest scale that shows the whole system"),
                    QKeySequence(QStringLiteral("Ctrl+0")), [this] { fitSystem(); }),
    };
    connect(window.mapView(), &MapView::zoomRequested, this,
            [this](int steps, QPoint surfacePoint) {
                runCommand(&m_window, [&] { zoomAt(steps, surfacePoint); });
            });
}

void ViewCommands::buildLegend(QSettings& memory) {
    m_legendDock = new QDockWidget(tr("Legend"), &m_window);
    m_legendDock->setObjectName(QStringLiteral("legendDock"));
    m_legendDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* scroller = new QScrollArea(m_legendDock);
    auto* legendView = new LegendView;
    scroller->setWidget(legendView);
    scroller->setFrameShape(QFrame::NoFrame);
    // As wide as the legend, scrolled only up and down.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the vertical scroll bar is added to the legend's own width: without it the bar
    // would cover the legend's edge, which could not be scrolled into view with the horizontal bar
    // off.
    scroller->setMinimumWidth(legendView->sizeHint().width() +
                              scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    scroller->setBackgroundRole(QPalette::Base);
    m_legendDock->setWidget(scroller);
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_legendDock);
    const bool shown = memory.value(LegendShownKey, false).toBool();
    m_legendDock->setVisible(shown);

    QAction* legend = m_legendDock->toggleViewAction();
    legend->setObjectName(QStringLiteral("legendItem"));
    legend->setText(tr("&Legend"));
    legend->setStatusTip(tr("Show what the map's shapes, colours and labels mean"));
    // setChecked() does not emit triggered, so restoring the state writes nothing back to the
    // settings.
    legend->setChecked(shown);
    // What the user chose, not what the window's closing does to the dock.
    connect(legend, &QAction::triggered, this,
            [&memory](bool on) { memory.setValue(LegendShownKey, on); });
    // The dock's close button does not trigger the action, so the filter records that choice. The
    // dock is its parent and deletes it.
    m_legendDock->installEventFilter(new LegendCloseWatch(memory, m_legendDock));
}

QAction* ViewCommands::legendItem() const {
    return m_legendDock->toggleViewAction();
}

void ViewCommands::zoomTo(int scale, const std::function<QPoint(int cellSize)>& mapPoint,
                          std::optional<QPoint> viewportPoint) {
    // The scale is set before scrolling because the target depends on the new cell size. A step
    // past either end stays at the limit and the scrolling still takes place.
    m_window.setScale(std::clamp(scale, SmallestScale, LargestScale));
    m_window.scrollArea()->scrollToPlace(mapPoint, viewportPoint);
}

void ViewCommands::zoomAtCentre(int steps) {
    MapScrollArea& area = *m_window.scrollArea();
    // Found with the old cell size, so it must come before zoomTo().
    const QPoint cell =
        MapView::cellAt(area.mapPointAt(area.viewportCentre()), m_window.cellSize());
    // The target is the middle of the cell at the new size: cell (3, 2) at size 20 gives the point
    // (70, 50).
    zoomTo(m_window.scale() + steps,
           [cell](int size) { return cell * size + QPoint(size / 2, size / 2); });
}

void ViewCommands::zoomIn() {
    zoomAtCentre(1);
}

void ViewCommands::zoomOut() {
    zoomAtCentre(-1);
}

void ViewCommands::zoomAt(int steps, QPoint surfacePoint) {
    // Read before the scale changes, since scaledMapPoint() needs the size that surfacePoint was
    // measured in.
    const int oldSize = m_window.cellSize();
    // The surface point less the scroll position is the pointer's place in the viewport: a point
    // at 500 in a view scrolled by 420 is held at 80.
    zoomTo(
        m_window.scale() + steps,
        [=](int size) { return scaledMapPoint(surfacePoint, oldSize, size); },
        surfacePoint - m_window.scrollArea()->scrollPosition());
}

void ViewCommands::fitSystem() {
    const TCellRange used = usedCells(m_document.matrix());
    // The last argument is the cell size gained from scale 1 to scale 2; it stands for the other
    // steps only while the scales are evenly spaced.
    const int fitting = m_window.scrollArea()->cellSizeFitting(
        used, cellSizeOfScale(SmallestScale), cellSizeOfScale(LargestScale),
        cellSizeOfScale(2) - cellSizeOfScale(1));
    // Without used cells the whole grid is centred instead. First and last are both inclusive,
    // hence the + 1: columns 2 to 5 are 4 wide.
    const QRect cells =
        used.isEmpty()
            ? QRect(0, 0, m_document.matrix().GridWidth(), m_document.matrix().GridHeight())
            : QRect(used.FirstCol, used.FirstRow, used.LastCol - used.FirstCol + 1,
                    used.LastRow - used.FirstRow + 1);
    // The middle of the used cells at the middle of the view.
    zoomTo(scaleOfCellSize(fitting), [cells](int size) {
        // Multiplied before halving, so an odd count keeps its half cell: 3 cells of 20 have their
        // middle at 30, not at 20.
        return QPoint(cells.x() * size + cells.width() * size / 2,
                      cells.y() * size + cells.height() * size / 2);
    });
}

} // namespace zelvorn
