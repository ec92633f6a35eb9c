/*
 * Changes a map's cell size and then scrolls, so that a chosen map point lands at a chosen place
 * in the view. The public methods differ only in the size and the point they pick; all end in
 * zoomTo. The point is given as a function of the cell size, because its pixel position is
 * different at each size.
 */
#include "MapZoomer.h"

#include "MapScrollArea.h"
#include "MapView.h"
#include "MapZoom.h"

#include <utility>

namespace zelvorn {

MapZoomer::MapZoomer(MapScrollArea& area, ZoomSteps steps,
                     std::function<void(int cellSize)> setCellSize)
    : m_area(area), m_steps(std::move(steps)), m_setCellSize(std::move(setCellSize)) {}

void MapZoomer::zoomTo(int cellSize, const std::function<QPoint(int cellSize)>& mapPoint,
                       std::optional<QPoint> viewportPoint) {
    // The size is set first: the scrolling that follows has to work on the surface as the new size
    // makes it.
    m_setCellSize(cellSize);
    m_area.scrollToPlace(mapPoint, viewportPoint);
}

void MapZoomer::zoomAtCentre(int steps) {
    const int size = m_area.view()->cellSize();
    const QPoint cell = MapView::cellAt(m_area.mapPointAt(m_area.viewportCentre()), size);
    // The cell's middle, not the pixel: zooming in and out again comes back.
    zoomTo(
        m_steps.Step(size, steps),
        [cell](int newSize) { return cell * newSize + QPoint(newSize / 2, newSize / 2); },
        std::nullopt);
}

void MapZoomer::zoomAt(int steps, QPoint surfacePoint) {
    const MapView& view = *m_area.view();
    const int size = view.cellSize();
    const QPoint mapPoint = surfacePoint - view.origin();
    zoomTo(
        m_steps.Step(size, steps),
        [=](int newSize) { return scaledMapPoint(mapPoint, size, newSize); },
        surfacePoint - m_area.scrollPosition());
}

void MapZoomer::fit(const TCellRange& cells) {
    const int size =
        m_area.cellSizeFitting(cells, m_steps.Smallest, m_steps.Largest, m_steps.FitStep);
    const QSize grid = m_area.view()->mapExtent() / m_area.view()->cellSize();
    const TCellRange shown =
        cells.isEmpty() ? TCellRange{0, grid.height() - 1, 0, grid.width() - 1} : cells;
    zoomTo(
        size,
        [shown](int newSize) {
            // The + 1 takes in the last cell's full width: columns 2 to 4 at 10 pixels span 20 to
            // 50, and (2 + 4 + 1) * 10 / 2 gives 35.
            return QPoint((shown.FirstCol + shown.LastCol + 1) * newSize / 2,
                          (shown.FirstRow + shown.LastRow + 1) * newSize / 2);
        },
        std::nullopt);
}

} // namespace zelvorn
