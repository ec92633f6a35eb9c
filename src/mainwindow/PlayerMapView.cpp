/*
 * Paints the document's revealed cells and turns Ctrl + wheel into zoom requests, which it only
 * emits: the size changes when setCellSize is called. Cell size, code colours and text colour are
 * part of the renderer's style, so a change to one of them builds a new renderer. Whatever alters
 * the map's extent goes through fitToGrid, which sizes the surface and has placeMap set the origin
 * that painting and partial updates share.
 */
#include "PlayerMapView.h"

#include "render/MapStyle.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

namespace zelvorn {

// m_codeColours has to stay declared before m_renderer, because playerStyle reads it while the
// members are still being initialised.
PlayerMapView::PlayerMapView(const MatrixDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_renderer(playerStyle(10)) {
    setObjectName(QStringLiteral("playerMap"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&document, &MatrixDocument::changed, this,
            [this](DocumentChange what, int cellIndex) { documentChanged(what, cellIndex); });
    fitToGrid();
}

TMapStyle PlayerMapView::playerStyle(int cellSize) const {
    return TMapStyle::player(cellSize, m_codeColours, palette().color(QPalette::WindowText));
}

void PlayerMapView::setCellSize(int cellSize) {
    if (cellSize == m_renderer.CellSize())
        return;
    m_renderer = TMapRenderer(playerStyle(cellSize));
    fitToGrid();
}

void PlayerMapView::setShowsCodes(bool shown) {
    if (shown == m_codeColours)
        return;
    // Set before the renderer is rebuilt, since playerStyle reads it. The extent stays the same,
    // so a repaint is enough.
    m_codeColours = shown;
    m_renderer = TMapRenderer(playerStyle(cellSize()));
    update();
}

QSize PlayerMapView::mapExtent() const {
    return {cellSize() * m_document.settings().GridWidth,
            cellSize() * m_document.settings().GridHeight};
}

void PlayerMapView::documentChanged(DocumentChange what, int cellIndex) {
    if (what == DocumentChange::Reveal || what == DocumentChange::Cell) {
        if (cellIndex < 0) {
            update();
            return;
        }
        // Cells are numbered row by row: in a grid 20 wide, index 45 is column 5 of row 2.
        const int32_t width = m_document.settings().GridWidth;
        // Hiding a node takes its label away too, which hangs beyond its cell.
        update(m_renderer.cellReach(cellIndex % width, cellIndex / width).translated(m_origin));
        return;
    }
    fitToGrid();
}

void PlayerMapView::fitToGrid() {
    setMinimumSize(mapExtent());
    const QSize viewport = parentWidget() ? parentWidget()->size() : QSize();
    resize(mapExtent().expandedTo(viewport));
    // A resize to the same size sends no event, and a hidden widget gets its event late, so the
    // origin is set here as well.
    placeMap();
    update();
}

void PlayerMapView::placeMap() {
    // A surface 800 wide with a map of 500 leaves 150 on the left; a surface smaller than the map
    // gets 0, not a negative origin.
    const QSize room = size() - mapExtent();
    m_origin = QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
}

void PlayerMapView::resizeEvent(QResizeEvent* event) {
    placeMap();
    update();
    QWidget::resizeEvent(event);
}

void PlayerMapView::paintEvent(QPaintEvent* event) {
    if (m_paintObserver)
        m_paintObserver(event->region());
    QPainter painter(this);
    const QRect exposed = event->rect();
    // Clearing works in surface coordinates and so comes before the translation; DrawMatrix gets
    // the exposed part in map coordinates.
    m_renderer.ClearMap(painter, exposed);
    painter.translate(m_origin);
    m_renderer.DrawMatrix(painter, m_document.matrix(), exposed.translated(-m_origin),
                          &m_document.revealed());
}

void PlayerMapView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Without Ctrl a part of a notch is forgotten, and the ignored event goes on to the
        // parent.
        m_zoomDelta = 0;
        event->ignore();
        return;
    }
    event->accept();
    // Fine wheels send parts of a notch: at 120 a notch, three turns of 50 make one step at 150
    // and leave 30 for the next.
    m_zoomDelta += event->angleDelta().y();
    const int notch = QWheelEvent::DefaultDeltasPerStep;
    const int steps = m_zoomDelta / notch;
    if (steps == 0)
        return;
    m_zoomDelta -= steps * notch;
    const QPointF position = event->position();
    emit zoomRequested(steps, QPoint(qFloor(position.x()), qFloor(position.y())));
}

void PlayerMapView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange &&
        palette().color(QPalette::WindowText) != m_renderer.style().LabelTextColour) {
        m_renderer = TMapRenderer(playerStyle(cellSize()));
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace zelvorn
