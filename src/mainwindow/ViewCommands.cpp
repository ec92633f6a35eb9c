/*
 * Makes the commands that change how the map shows and carries them out. Every change of scale
 * ends in setScale(): the scale items call it directly, while the zoom items and the map's wheel
 * requests go through m_zoomer, which works in cell sizes and calls back with the one it chose.
 * The map's cell size is the only record of the current scale, and the item checks are set from it
 * or along with it. The legend dock is separate: its visibility is read from the settings once,
 * and written back when the user changes it.
 */
#include "ViewCommands.h"

#include "CommandItems.h"
#include "LegendView.h"
#include "MapScrollArea.h"
#include "MapView.h"
#include "MapZoom.h"
#include "document/MatrixDocument.h"
#include "render/MapScale.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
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
    // Returns false so that the dock still gets the event and closes; the filter only notes that
    // it happened.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            m_memory.setValue(LegendShownKey, false);
        return false;
    }

private:
    QSettings& m_memory;
};
} // namespace

ViewCommands::ViewCommands(const MatrixDocument& document, MapScrollArea& scrollArea,
                           QMainWindow& window, QSettings& memory)
    : QObject(&window), m_document(document), m_scrollArea(scrollArea), m_map(*scrollArea.view()),
      m_window(window),
      m_zoomer(scrollArea,
               {[](int cellSize, int steps) {
                    // Steps past either end stop there: from scale 4, three steps up ask for 7 and
                    // give 5.
                    return cellSizeOfScale(
                        std::clamp(scaleOfCellSize(cellSize) + steps, SmallestScale, LargestScale));
                },
                cellSizeOfScale(SmallestScale), cellSizeOfScale(LargestScale),
                cellSizeOfScale(2) - cellSizeOfScale(1)},
               [this](int cellSize) { setScale(scaleOfCellSize(cellSize)); }) {
    buildLegend(memory);
    const char* scaleNames[5] = {"scale1Action", "scale2Action", "scale3Action", "scale4Action",
                                 "scale5Action"};
    for (int i = 0; i < 5; ++i) {
        // A constant of its own in each pass, copied into the item's lambda, so every item keeps
        // its own scale.
        const int scale = SmallestScale + i;
        QAction* item = commandItem(this, &window, scaleNames[i], QStringLiteral("&%1").arg(scale),
                                    tr("Scale 1:%1").arg(scale),
                                    QKeySequence(QStringLiteral("Ctrl+%1").arg(scale)),
                                    [this, scale] { setScale(scale); });
        item->setCheckable(true);
        m_scaleItems << item;
    }
    QAction* in = commandItem(this, &window, "zoomInAction", tr("Zoom &In"),
                              tr("Larger cells, the centre of the view kept"),
                              QKeySequence(QStringLiteral("Ctrl++")), [this] { zoomIn(); });
    // Replaces the single shortcut given above. On many keyboards plus is Shift with the equals
    // key, and Ctrl+= lets the user zoom in without Shift.
    in->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    m_zoomItems = {
        in,
        commandItem(this, &window, "zoomOutAction", tr("Zoom &Out"),
                    tr("Smaller cells, the centre of the view kept"),
                    QKeySequence(QStringLiteral("Ctrl+-")), [this] { zoomOut(); }),
        commandItem(this, &window, "fitSystemAction", tr("&Fit System"),
                    tr("The largest scale that shows the whole system"),
                    QKeySequence(QStringLiteral("Ctrl+0")), [this] { fitSystem(); }),
    };
    // The map only reports the wheel steps and the point under the pointer; the zoom itself is
    // done here.
    connect(&m_map, &MapView::zoomRequested, this, [this](int steps, QPoint surfacePoint) {
        runCommand(&m_window, [&] { zoomAt(steps, surfacePoint); });
    });
    // Comes last because it checks one of the scale items made above, and it gives the map its
    // first cell size.
    setScale(SmallestScale);
}

void ViewCommands::buildLegend(QSettings& memory) {
    m_legendDock = new QDockWidget(tr("Legend"), &m_window);
    m_legendDock->setObjectName(QStringLiteral("legendDock"));
    m_legendDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* scroller = new QScrollArea(m_legendDock);
    // Needs no parent here: the scroll area takes ownership in setWidget().
    auto* legendView = new LegendView;
    scroller->setWidget(legendView);
    scroller->setFrameShape(QFrame::NoFrame);
    // As wide as the legend, scrolled only up and down.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for the vertical scroll bar is added to the legend's width. With the horizontal bar
    // switched off, anything the vertical one covered could not be scrolled into view.
    scroller->setMinimumWidth(legendView->sizeHint().width() +
                              scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    scroller->setBackgroundRole(QPalette::Base);
    m_legendDock->setWidget(scroller);
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_legendDock);
    const bool shown = memory.value(LegendShownKey, false).toBool();
    m_legendDock->setVisible(shown);

    // The dock's own action, which follows the dock's visibility by itself; only its name, text
    // and tip are changed here.
    QAction* legend = m_legendDock->toggleViewAction();
    legend->setObjectName(QStringLiteral("legendAction"));
    legend->setText(tr("&Legend"));
    legend->setStatusTip(tr("Show what the map's shapes, colours and labels mean"));
    // Does not write to `memory`: setChecked() emits toggled, while the connection below listens
    // to triggered, which comes from the user.
    legend->setChecked(shown);
    // What the user chose, not what the window's closing does to the dock.
    connect(legend, &QAction::triggered, this,
            [&memory](bool on) { memory.setValue(LegendShownKey, on); });
    // The triggered connection sees the menu item but not the dock's close button, so the filter
    // covers that one. Both hold a reference to `memory`, which must outlive the dock and this
    // object.
    m_legendDock->installEventFilter(new LegendCloseWatch(memory, m_legendDock));
}

QAction* ViewCommands::legendItem() const {
    return m_legendDock->toggleViewAction();
}

// Worked out from the map on each call, so there is no second copy of the scale to keep in step.
int ViewCommands::scale() const {
    return scaleOfCellSize(m_map.cellSize());
}

void ViewCommands::setScale(int scale) {
    // Every item is set, not just the new one. Choosing the current scale again toggles its
    // checkable item off, and this loop checks it again, so one item stays checked.
    for (int i = 0; i < m_scaleItems.size(); ++i)
        m_scaleItems[i]->setChecked(SmallestScale + i == scale);
    const int cellSize = cellSizeOfScale(scale);
    m_map.setCellSize(cellSize);
    // One click on a scroll bar's arrow moves the map by one cell, so the step has to change with
    // the cell size.
    m_scrollArea.horizontalScrollBar()->setSingleStep(cellSize);
    m_scrollArea.verticalScrollBar()->setSingleStep(cellSize);
    // One complete repaint: a second in a row would draw the same pixels again.
    m_map.refreshMap();
}

void ViewCommands::zoomIn() {
    m_zoomer.zoomAtCentre(1);
}

void ViewCommands::zoomOut() {
    m_zoomer.zoomAtCentre(-1);
}

void ViewCommands::zoomAt(int steps, QPoint surfacePoint) {
    m_zoomer.zoomAt(steps, surfacePoint);
}

void ViewCommands::fitSystem() {
    // The used cells are taken from the matrix at the moment of the call, so the fit follows the
    // latest edits.
    m_zoomer.fit(usedCells(m_document.matrix()));
}

} // namespace zelvorn
