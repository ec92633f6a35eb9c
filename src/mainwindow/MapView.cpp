#include "MapView.h"

#include "document/CellSelection.h"
#include "render/MapStyle.h"
#include "reports/CellDetails.h"

#include <QAccessible>

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace zelvorn {

MapView::MapView(const MatrixDocument& document, MapViewPolicy policy, QWidget* parent)
    : QWidget(parent), m_document(document), m_policy(std::move(policy)), m_renderer(styleAt(10)),
      m_markRenderer(10, true) {
    setObjectName(m_policy.ObjectName);
    setMouseTracking(m_policy.Interactive);
    // Every paint fills what it exposes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&document, &MatrixDocument::changed, this,
            [this](DocumentChange what, int cellIndex) { documentChanged(what, cellIndex); });
    if (m_policy.Interactive) {
        // Reached from the keyboard, where the arrows move the selection.
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(tr("Map"));
        connect(document.selection(), &CellSelection::selectionChanged, this,
                &MapView::selectionMoved);
    }
    fitToGrid();
}

QRect MapView::selectionFrame() const {
    const CellSelection& selection = *m_document.selection();
    if (!m_policy.Interactive || selection.isEmpty())
        return QRect();
    const int s = cellSize();
    return QRect(selection.column() * s, selection.row() * s, s, s).adjusted(-2, -2, 2, 2);
}

void MapView::selectionMoved() {
    update(m_shownFrame.translated(m_origin));
    m_shownFrame = selectionFrame();
    update(m_shownFrame.translated(m_origin));
    describeSelection();
}

void MapView::describeSelection() {
    const CellSelection& selection = *m_document.selection();
    const QString description =
        selection.isEmpty() ? QString()
                            : cellDetails(m_document.matrix(), selection.column(), selection.row());
    // A new text is announced by the setter; a move between two cells that
    // read alike (two connectors) is announced all the same.
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
        return;
    }
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void MapView::drawSelectionFrame(QPainter& painter) const {
    // Black, white and black again: clear on every code's colour and on the
    // white map, and unlike the pointer's dots.
    const QRect frame = selectionFrame();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < 3; ++ring) {
        painter.setPen(QPen(ring == 1 ? Qt::white : Qt::black, 1));
        painter.drawRect(frame.adjusted(ring, ring, -ring - 1, -ring - 1));
    }
    painter.restore();
}

MapStyle MapView::styleAt(int cellSize) const {
    const QColor text = palette().color(QPalette::WindowText);
    return m_policy.Style(cellSize, m_codeColours, text);
}

const TMatrix& MapView::shownMatrix() const {
    return m_policy.Shows == MapViewPolicy::Cells::Every ? m_document.matrix()
                                                         : playersView().Shown;
}

const TPlayersView& MapView::playersView() const {
    if (!m_playersView)
        m_playersView =
            zelvorn::playersView(m_document.matrix(), m_document.run(), {m_codeColours});
    return *m_playersView;
}

const RunMarks& MapView::runMarks() const {
    if (!m_marks)
        m_marks = m_policy.Shows == MapViewPolicy::Cells::Every
                      ? gameMasterMarks(m_document.matrix(), m_document.run())
                      : playersMarks(playersView());
    return *m_marks;
}

QRect MapView::markReach(int cellIndex, int runners) const {
    const int32_t width = m_document.settings().GridWidth;
    return m_markRenderer.cellReach(cellIndex % width, cellIndex / width, runners)
        .translated(m_origin);
}

void MapView::updateMarks(const std::optional<RunMarks>& before) {
    if (!before) {
        update();
        return;
    }
    const RunMarks& after = runMarks();
    const int runners = std::max(before->MostRunners, after.MostRunners);
    QRegion changed;
    // Both are ordered by cell: one walk finds every cell whose marks differ.
    auto was = before->Cells.begin();
    auto is = after.Cells.begin();
    while (was != before->Cells.end() || is != after.Cells.end()) {
        if (is == after.Cells.end() || (was != before->Cells.end() && was->first < is->first)) {
            changed += markReach(was->first, runners);
            ++was;
        } else if (was == before->Cells.end() || is->first < was->first) {
            changed += markReach(is->first, runners);
            ++is;
        } else {
            if (!(was->second == is->second) || before->MostRunners != after.MostRunners)
                changed += markReach(is->first, runners);
            ++was;
            ++is;
        }
    }
    if (changed.isEmpty())
        return;
    if (m_policy.RepaintsAtOnce)
        repaint(changed);
    else
        update(changed);
}

void MapView::documentChanged(DocumentChange what, int cellIndex) {
    m_playersView.reset();
    std::optional<RunMarks> marksBefore = std::move(m_marks);
    m_marks.reset();
    if (m_policy.Interactive && (what != DocumentChange::Cell || cellIndex < 0 ||
                                 cellIndex == m_document.selection()->selectedCell()))
        describeSelection();
    switch (what) {
    case DocumentChange::Reveal:
        // A map of every cell shows a reveal only in its hatch.
        if (m_policy.Shows == MapViewPolicy::Cells::PlayersView || m_marksHidden)
            updateCell(cellIndex);
        // A node shown or hidden brings its marks to the players' map or takes them away.
        if (m_policy.Shows == MapViewPolicy::Cells::PlayersView && cellIndex >= 0)
            updateMarks(marksBefore);
        return;
    case DocumentChange::Cell:
        if (m_policy.RepaintsAtOnce) {
            refreshMap();
            return;
        }
        updateCell(cellIndex);
        // A node emptied loses its marks, which reach beyond its cell.
        if (cellIndex >= 0)
            updateMarks(marksBefore);
        return;
    case DocumentChange::Run:
        // Whatever the change names, the marks that differ are repainted: a
        // runner that moves leaves one cell for another.
        updateMarks(marksBefore);
        return;
    case DocumentChange::System:
    case DocumentChange::Settings:
        fitToGrid();
        if (what == DocumentChange::System && m_policy.RepaintsAtOnce)
            refreshMap();
        return;
    }
}

void MapView::updateCell(int cellIndex) {
    if (cellIndex < 0) {
        update();
        return;
    }
    const int32_t width = m_document.settings().GridWidth;
    const int col = cellIndex % width;
    const int row = cellIndex / width;
    // The hatch lies on the cell alone; hiding a node from the players takes
    // its label away too, which hangs beyond its cell.
    const QRect area = m_policy.Shows == MapViewPolicy::Cells::Every
                           ? QRect(m_renderer.cellTopLeft(col, row), QSize(cellSize(), cellSize()))
                           : m_renderer.cellReach(col, row);
    update(area.translated(m_origin));
}

void MapView::setCellSize(int cellSize) {
    if (cellSize != m_renderer.CellSize()) {
        m_renderer = MapRenderer(styleAt(cellSize));
        m_markRenderer = RunMarkRenderer(cellSize, true);
    }
    fitToGrid();
    clearHover();
}

void MapView::setShowsCodes(bool shown) {
    if (shown == m_codeColours)
        return;
    m_codeColours = shown;
    m_playersView.reset();
    m_marks.reset();
    m_renderer = MapRenderer(styleAt(cellSize()));
    update();
}

void MapView::fitToGrid() {
    m_extent = QSize(cellSize() * m_document.settings().GridWidth,
                     cellSize() * m_document.settings().GridHeight);
    m_focusShown = false;
    m_shownFrame = selectionFrame();
    setMinimumSize(m_extent);
    // Inside a scroll area the parent is its viewport.
    const QSize viewport = parentWidget() ? parentWidget()->size() : QSize();
    resize(m_extent.expandedTo(viewport));
    placeMap();
    update();
}

void MapView::placeMap() {
    // Otherwise the corner stays at the surface's: pointer positions and
    // scroll positions count from there.
    if (!m_policy.Centred)
        return;
    const QSize room = size() - m_extent;
    m_origin = QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
}

void MapView::resizeEvent(QResizeEvent* event) {
    const QPoint before = m_origin;
    placeMap();
    if (m_origin != before)
        update();
    QWidget::resizeEvent(event);
}

QPoint MapView::cellAt(QPoint mapPoint, int cellSize) {
    return {mapPoint.x() / cellSize, mapPoint.y() / cellSize};
}

QPoint MapView::cellUnder(const QMouseEvent* event) const {
    const QPointF position = event->position();
    return cellAt(QPoint(qFloor(position.x()), qFloor(position.y())) - m_origin, cellSize());
}

void MapView::refreshMap() {
    m_focusShown = false;
    repaint();
}

void MapView::setMarksHidden(bool marked) {
    if (marked == m_marksHidden)
        return;
    m_marksHidden = marked;
    update();
}

void MapView::paintEvent(QPaintEvent* event) {
    if (m_paintObserver)
        m_paintObserver(event->region());
    QPainter painter(this);
    const QRect exposed = event->rect();
    m_renderer.ClearMap(painter, exposed);
    painter.translate(m_origin);
    const QRect onMap = exposed.translated(-m_origin);
    m_renderer.DrawMatrix(painter, shownMatrix(), onMap);
    if (m_marksHidden)
        hatchHiddenCells(painter, onMap);
    m_markRenderer.drawMarks(painter, runMarks(), shownMatrix().GridWidth(),
                             shownMatrix().GridHeight(), onMap);
    if (!m_shownFrame.isNull())
        drawSelectionFrame(painter);
    if (m_focusShown)
        drawFocusRect(painter);
}

void MapView::hatchHiddenCells(QPainter& painter, const QRect& exposed) const {
    const TMatrix& matrix = m_document.matrix();
    const int s = cellSize();
    const QRect grid(QPoint(0, 0), mapExtent());
    const QRect cells = exposed & grid;
    if (cells.isEmpty())
        return;
    // Grey lines over the glyph, dense enough to tell at the smallest scale;
    // the pattern keeps to the surface, so a part repainted matches the rest.
    const QBrush hatch(QColor(96, 96, 96, 110), Qt::BDiagPattern);
    for (int row = cells.top() / s; row <= cells.bottom() / s; ++row) {
        for (int col = cells.left() / s; col <= cells.right() / s; ++col) {
            const int index = matrix.indexOf(row, col);
            if (isRevealable(matrix.CellList[index].NodeType) && !m_document.isRevealed(index))
                painter.fillRect(QRect(col * s, row * s, s, s), hatch);
        }
    }
}

QRect MapView::focusRect() const {
    return QRect(m_focusCorner, QSize(cellSize(), cellSize()));
}

void MapView::drawFocusRect(QPainter& painter) const {
    // Every other device pixel of the outline, inverted: dots that show on any
    // colour, as fine as the screen. The phase follows the surface, so a
    // rectangle painted in parts still matches.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPoint corner = (QPointF(m_focusCorner) * ratio).toPoint();
    const int side = qRound(cellSize() * ratio);
    const QRect rect(corner, QSize(side, side));
    QPolygon dots;
    const auto dot = [&dots](int x, int y) {
        if ((x + y) % 2 == 0)
            dots.append(QPoint(x, y));
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
    painter.save();
    // In device pixels from the surface's corner.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio) *
                              QTransform::fromTranslate(m_origin.x(), m_origin.y()));
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPoints(dots);
    painter.restore();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (m_policy.Interactive)
        hover(cellUnder(event));
}

void MapView::hover(QPoint cell) {
    m_hoveredCell = cell;
    const QPoint corner = cell * cellSize();
    if (!m_focusShown || corner != m_focusCorner) {
        if (m_focusShown)
            update(focusRect().translated(m_origin));
        m_focusCorner = corner;
        m_focusShown = true;
        update(focusRect().translated(m_origin));
    }
    emit pointerMovedToCell(cell.x(), cell.y());
}

void MapView::clearHover() {
    m_hoveredCell.reset();
    emit markCleared();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (!m_policy.Interactive)
        return;
    const QPoint cell = cellUnder(event);
    if (event->button() == Qt::LeftButton)
        emit leftButtonPressed(cell.x(), cell.y());
    else if (event->button() == Qt::RightButton)
        emit rightButtonPressed(cell.x(), cell.y());
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_policy.Interactive)
        return;
    if (event->button() == Qt::LeftButton) {
        // The pointer is where it was double-clicked, moved or not since the
        // scale last changed under it.
        hover(cellUnder(event));
        emit leftDoubleClicked();
    } else
        mousePressEvent(event); // the second press of a right double-click is a press too
}

void MapView::leaveEvent(QEvent* event) {
    clearHover();
    QWidget::leaveEvent(event);
}

void MapView::wheelEvent(QWheelEvent* event) {
    // Without Ctrl the wheel scrolls, which the scroll area does.
    if (const int steps = m_wheelZoom.take(event))
        emit zoomRequested(steps, WheelZoom::pointer(event));
}

void MapView::changeEvent(QEvent* event) {
    const QColor text = palette().color(QPalette::WindowText);
    if (event->type() == QEvent::PaletteChange && text != m_renderer.style().LabelTextColour) {
        m_renderer = MapRenderer(styleAt(cellSize()));
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace zelvorn
