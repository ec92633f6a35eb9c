/*
 * Scrolls the map and converts between places in the viewport and places on the map. Map points
 * are counted from the view's origin and viewport points from the visible corner, so each
 * conversion involves both the origin and the scroll position. Zooming relies on scrollToPlace
 * being called once the view has its new cell size.
 */
#include "MapScrollArea.h"

#include "MapView.h"
#include "MapZoom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>

namespace zelvorn {

MapScrollArea::MapScrollArea(MapView* view, QWidget* parent) : QScrollArea(parent), m_view(view) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Base);
    setWidget(view);
}

QPoint MapScrollArea::scrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QPoint MapScrollArea::viewportCentre() const {
    const QSize size = viewport()->size();
    return {size.width() / 2, size.height() / 2};
}

QPoint MapScrollArea::mapPointAt(QPoint viewportPoint) const {
    return scrollPosition() + viewportPoint - m_view->origin();
}

void MapScrollArea::scrollToPlace(const std::function<QPoint(int cellSize)>& mapPoint,
                                  std::optional<QPoint> viewportPoint) {
    // The scroll area shows or hides its bars for the new size in a queued
    // call; have it done now, so that the viewport has its final size.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The reverse of mapPointAt. With the origin at (0, 0), the map point (500, 300) wanted at
    // (200, 150) needs a scroll position of (300, 150). The bars limit values outside their range,
    // so near an edge the place may end up off its mark.
    const QPoint scroll =
        m_view->origin() + mapPoint(m_view->cellSize()) - viewportPoint.value_or(viewportCentre());
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
}

int MapScrollArea::cellSizeFitting(const TCellRange& cells, int smallest, int largest,
                                   int step) const {
    const QSize grid = m_view->mapExtent() / m_view->cellSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The namespace is spelled out because this method hides the free function of the same name.
    // The viewport is measured as if no bars were shown, and the bar's thickness is passed
    // separately.
    return zelvorn::cellSizeFitting(cells, grid, maximumViewportSize(), bar, smallest, largest,
                                    step);
}

} // namespace zelvorn
