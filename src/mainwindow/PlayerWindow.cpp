#include "PlayerWindow.h"

#include "PlayerMapView.h"
#include "ProgramIcon.h"
#include "document/MatrixDocument.h"
#include "model/RevealSet.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHideEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zelvorn {

namespace {
const QString GeometryKey = QStringLiteral("playerView/geometry");
const QString ShowCodesKey = QStringLiteral("playerView/showCodes");
} // namespace

PlayerWindow::PlayerWindow(const MatrixDocument& document, QSettings& memory, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(document), m_memory(memory) {
    setObjectName(QStringLiteral("playerWindow"));
    setWindowTitle(QStringLiteral("Zelvorn \u2014 Player View"));
    setWindowIcon(programIcon());
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("playerScrollArea"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setBackgroundRole(QPalette::Base);
    m_map = new PlayerMapView(document);
    m_scrollArea->setWidget(m_map);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);

    m_showCodesItem = addCommand("showCodesItem", tr("Show security codes"), {});
    m_showCodesItem->setCheckable(true);
    connect(m_showCodesItem, &QAction::toggled, this, &PlayerWindow::setShowsCodes);
    addCommand("playerZoomInItem", tr("Zoom &In"),
               {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    connect(m_menuItems.back(), &QAction::triggered, this, &PlayerWindow::zoomIn);
    addCommand("playerZoomOutItem", tr("Zoom &Out"), {QKeySequence(QStringLiteral("Ctrl+-"))});
    connect(m_menuItems.back(), &QAction::triggered, this, &PlayerWindow::zoomOut);
    addCommand("playerFitItem", tr("&Fit Grid"), {QKeySequence(QStringLiteral("Ctrl+0"))});
    connect(m_menuItems.back(), &QAction::triggered, this, &PlayerWindow::fitGrid);
    m_fullScreenItem =
        addCommand("fullScreenItem", tr("F&ull Screen"), {QKeySequence(Qt::Key_F11)});
    m_fullScreenItem->setCheckable(true);
    connect(m_fullScreenItem, &QAction::triggered, this, &PlayerWindow::toggleFullScreen);

    connect(m_map, &PlayerMapView::zoomRequested, this, &PlayerWindow::zoomAt);
    // While the window fits, it frames every reveal and every new system anew.
    connect(&document, &MatrixDocument::changed, this, [this](DocumentChange what) {
        if (what != DocumentChange::Cell)
            refit();
    });

    resize(800, 600);
    restoreGeometry(m_memory.value(GeometryKey).toByteArray());
    m_showCodesItem->setChecked(m_memory.value(ShowCodesKey, false).toBool());
}

QAction* PlayerWindow::addCommand(const char* name, const QString& text,
                                  const QList<QKeySequence>& keys) {
    auto* item = new QAction(text, this);
    item->setObjectName(QLatin1String(name));
    item->setShortcuts(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    addAction(item);
    m_menuItems << item;
    return item;
}

int PlayerWindow::steppedCellSize(int cellSize, int steps) {
    // A quarter larger or smaller a step, never less than a pixel.
    for (; steps > 0; --steps)
        cellSize = std::max(cellSize + 1, int(std::lround(cellSize * 1.25)));
    for (; steps < 0; ++steps)
        cellSize = std::min(cellSize - 1, int(std::lround(cellSize / 1.25)));
    return std::clamp(cellSize, SmallestCell, LargestCell);
}

void PlayerWindow::zoomIn() {
    zoomAtCentre(1);
}

void PlayerWindow::zoomOut() {
    zoomAtCentre(-1);
}

void PlayerWindow::zoomAtCentre(int steps) {
    const QSize view = m_scrollArea->viewport()->size();
    const QPoint centre(view.width() / 2, view.height() / 2);
    zoomTo(steppedCellSize(m_map->cellSize(), steps),
           m_map->mapFrom(m_scrollArea->viewport(), centre), centre);
}

void PlayerWindow::zoomAt(int steps, QPoint surfacePoint) {
    const QPoint viewportPoint = m_map->mapTo(m_scrollArea->viewport(), surfacePoint);
    zoomTo(steppedCellSize(m_map->cellSize(), steps), surfacePoint, viewportPoint);
}

void PlayerWindow::zoomTo(int cellSize, QPoint surfacePoint, QPoint viewportPoint) {
    m_fitting = false;
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The map point under the pointer, in cells, stays under it.
    const QPointF mapPoint = QPointF(surfacePoint - m_map->origin()) / m_map->cellSize();
    m_map->setCellSize(cellSize);
    QCoreApplication::sendPostedEvents(m_scrollArea, QEvent::MetaCall);
    const QPoint surface = m_map->origin() + (mapPoint * cellSize).toPoint();
    const QPoint scroll = surface - viewportPoint;
    m_scrollArea->horizontalScrollBar()->setValue(scroll.x());
    m_scrollArea->verticalScrollBar()->setValue(scroll.y());
}

void PlayerWindow::fitGrid() {
    m_fitting = true;
    refit();
}

QRect PlayerWindow::framedCells() const {
    const TMatrix& matrix = m_document.matrix();
    const QRect grid(0, 0, matrix.GridWidth(), matrix.GridHeight());
    QRect revealed;
    for (const int index : m_document.revealed().revealedCells()) {
        const QPoint cell(index % matrix.GridWidth(), index / matrix.GridWidth());
        if (grid.contains(cell) && isRevealable(matrix.CellList[index].NodeType))
            revealed |= QRect(cell, QSize(1, 1));
    }
    // One empty cell around them, as the shared page has, so no outline is cut.
    return revealed.isEmpty() ? grid : revealed.adjusted(-1, -1, 1, 1) & grid;
}

void PlayerWindow::refit() {
    if (!m_fitting)
        return;
    // Framed, the view needs no scroll bars; they come back with the user's zoom.
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QRect cells = framedCells();
    const QSize room = m_scrollArea->maximumViewportSize();
    const int fitting = std::min(room.width() / cells.width(), room.height() / cells.height());
    const int cellSize = std::clamp(fitting, SmallestCell, LargestCell);
    m_map->setCellSize(cellSize);
    QCoreApplication::sendPostedEvents(m_scrollArea, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(m_scrollArea, QEvent::MetaCall);
    const QPoint centre = m_map->origin() + QPoint(cells.x() * cellSize + cells.width() * cellSize / 2,
                                                   cells.y() * cellSize + cells.height() * cellSize / 2);
    const QPoint scroll = centre - QPoint(room.width() / 2, room.height() / 2);
    m_scrollArea->horizontalScrollBar()->setValue(scroll.x());
    m_scrollArea->verticalScrollBar()->setValue(scroll.y());
}

void PlayerWindow::toggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    m_fullScreenItem->setChecked(isFullScreen());
}

void PlayerWindow::setShowsCodes(bool shown) {
    m_map->setShowsCodes(shown);
    m_showCodesItem->setChecked(shown);
    m_memory.setValue(ShowCodesKey, shown);
}

void PlayerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refit();
}

// Being minimised or brought back is no opening or closing.
void PlayerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refit();
    if (!event->spontaneous())
        emit shownChanged(true);
}

void PlayerWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    remember();
    emit shownChanged(false);
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
    remember();
    QWidget::closeEvent(event);
}

void PlayerWindow::remember() {
    m_memory.setValue(GeometryKey, saveGeometry());
    m_memory.sync();
}

void PlayerWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("playerMenu"));
    menu.addAction(m_showCodesItem);
    menu.addSeparator();
    for (QAction* item : m_menuItems)
        if (item != m_showCodesItem)
            menu.addAction(item);
    menu.exec(event->globalPos());
}

} // namespace zelvorn
