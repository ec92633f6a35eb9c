/*
 * Turns key presses and clicks on the map into moves of the document's selection. Keys come in
 * through an event filter and pass to moveByKey, which picks a target cell, selects it and scrolls
 * its frame into view; clicks go straight to the selection. One flag remembers whether keys or
 * pointer moved last, and pointedCell answers by it. Separately, a change of system can scroll the
 * view without touching the selection.
 */
#include "MapNavigator.h"

#include "MapView.h"
#include "document/CellSelection.h"
#include "document/MatrixDocument.h"
#include "model/Vocabulary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace zelvorn {

// The map is the parent, so it deletes the navigator with itself; the document and the scroll area
// are only referenced and must outlive its use.
MapNavigator::MapNavigator(MatrixDocument& document, MapView& map, QScrollArea& scrollArea)
    : QObject(&map), m_document(document), m_map(map), m_scrollArea(scrollArea) {
    map.installEventFilter(this);
    connect(&map, &MapView::leftButtonPressed, this,
            [this](int column, int row) { select(QPoint(column, row)); });
    connect(&map, &MapView::pointerMovedToCell, this, [this] { m_keysMovedLast = false; });
    // The view has taken the new grid's size by now: it connected first.
    connect(&document, &MatrixDocument::changed, this, [this](DocumentChange what) {
        if (what == DocumentChange::System)
            showSystemIfOutOfView();
    });
}

std::optional<QPoint> MapNavigator::pointedCell() const {
    // The hovered cell may lie beyond the grid, so a caller must check its range before indexing
    // the matrix.
    if (!m_keysMovedLast)
        return m_map.hoveredCell();
    const CellSelection& selection = *m_document.selection();
    if (selection.isEmpty())
        return std::nullopt;
    return QPoint(selection.column(), selection.row());
}

void MapNavigator::select(QPoint cell) {
    // A QPoint holds the column in x and the row in y, while the selection takes the row first.
    m_document.selection()->select(cell.y(), cell.x());
}

bool MapNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_map && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Arrows and Enter on the numeric keypad carry KeypadModifier, so it alone is let through;
        // with Shift, Ctrl or Alt the key goes on to the map.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // Returning true ends the event here; otherwise an arrow could travel on to the scroll
        // area and scroll it as well.
        if (moveByKey(key->key()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool MapNavigator::moveByKey(int key) {
    const CellSelection& selection = *m_document.selection();
    const TMatrix& matrix = m_document.matrix();
    // The arrows start from the top-left cell when nothing is selected.
    const QPoint at =
        selection.isEmpty() ? QPoint(-1, -1) : QPoint(selection.column(), selection.row());
    // At column 9 of a grid 10 wide, Right gives 10, clamped back to 9. Clamping needs a grid of
    // at least one cell each way.
    const auto step = [&](QPoint by) {
        if (selection.isEmpty())
            return QPoint(0, 0);
        const QPoint to = at + by;
        return QPoint(std::clamp(to.x(), 0, matrix.GridWidth() - 1),
                      std::clamp(to.y(), 0, matrix.GridHeight() - 1));
    };
    // Stays empty when Home or End finds no such cell; the key is still consumed, but selection
    // and flag keep their state.
    std::optional<QPoint> target;
    switch (key) {
    case Qt::Key_Left:
        target = step({-1, 0});
        break;
    case Qt::Key_Right:
        target = step({1, 0});
        break;
    case Qt::Key_Up:
        target = step({0, -1});
        break;
    case Qt::Key_Down:
        target = step({0, 1});
        break;
    case Qt::Key_Home:
        target = firstCell(ntSAN, 1);
        break;
    case Qt::Key_End:
        target = firstCell(ntCPU);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!selection.isEmpty())
            emit openRequested(selection.column(), selection.row());
        return true;
    default:
        return false;
    }
    if (target) {
        // Selecting comes first because the scrolling below reads the frame of the current
        // selection.
        select(*target);
        m_keysMovedLast = true;
        keepSelectionInView();
    }
    return true;
}

std::optional<QPoint> MapNavigator::firstCell(int type, int number) const {
    const TMatrix& matrix = m_document.matrix();
    for (int32_t row = 0; row < matrix.GridHeight(); ++row)
        for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
            const TMatrixCell& cell = matrix.cell(row, col);
            if (cell.NodeType == type && (number == 0 || cell.NodeNumber == number))
                return QPoint(col, row);
        }
    return std::nullopt;
}

void MapNavigator::keepSelectionInView() {
    const QRect frame = m_map.selectionFrame();
    if (frame.isNull())
        return;
    // The margins count from the centre: a cell size of 10 gives a 14 pixel frame and 14 pixels
    // kept each side, 7 beyond the frame.
    m_scrollArea.ensureVisible(frame.center().x(), frame.center().y(), frame.width(),
                               frame.height());
}

void MapNavigator::showSystemIfOutOfView() {
    const std::optional<QPoint> san = firstCell(ntSAN, 1);
    if (!san)
        return;
    // The scroll area learns the surface's new size in a call of its own.
    QCoreApplication::sendPostedEvents(&m_scrollArea, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(&m_scrollArea, QEvent::MetaCall);
    const int s = m_map.cellSize();
    const TMatrix& matrix = m_document.matrix();
    const QPoint scroll(m_scrollArea.horizontalScrollBar()->value(),
                        m_scrollArea.verticalScrollBar()->value());
    const QRect seen(scroll, m_scrollArea.viewport()->size());
    // Cutting to the grid keeps the indices valid where the viewport is larger than the map.
    const QRect cells = QRect(seen.topLeft() / s, seen.bottomRight() / s) &
                        QRect(0, 0, matrix.GridWidth(), matrix.GridHeight());
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int col = cells.left(); col <= cells.right(); ++col)
            if (matrix.cell(row, col).NodeType != ntEmpty)
                return;
    const QPoint centre = *san * s + QPoint(s / 2, s / 2);
    // Half the width as margin on both sides leaves one fitting position: for x 1250 in a 400
    // pixel viewport, scroll 1050, within the bar's range.
    const QSize view = m_scrollArea.viewport()->size();
    // Across, the SAN in the middle; down, as little scrolling as shows it.
    m_scrollArea.ensureVisible(centre.x(), centre.y(), view.width() / 2, 2 * s);
}

} // namespace zelvorn
