#pragma once

#include "model/CellRange.h"

#include <QPoint>
#include <QScrollArea>

#include <functional>
#include <optional>

namespace zelvorn {

class MapView;

// A map view in the scroll area that shows it, and the one way both maps
// zoom: the owner sets the new cell size, then the area scrolls so that a
// point of the map lies where the zoom keeps it.
class MapScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // Takes `view` as its widget.
    explicit MapScrollArea(MapView* view, QWidget* parent = nullptr);

    MapView* view() const { return m_view; }
    QPoint scrollPosition() const;
    QPoint viewportCentre() const;

    // The map point under the viewport point `viewportPoint`.
    QPoint mapPointAt(QPoint viewportPoint) const;

    // Scrolls so that the map point that `mapPoint` gives for the view's cell
    // size lies at `viewportPoint`, or at the viewport's centre without one. To
    // be called after a new cell size: the viewport is measured with the
    // scroll bars the new size brings.
    void scrollToPlace(const std::function<QPoint(int cellSize)>& mapPoint,
                       std::optional<QPoint> viewportPoint = std::nullopt);

    // The largest cell size from `smallest` to `largest`, in steps of `step`
    // pixels, at which `cells` shows whole in this area (the whole grid when
    // `cells` is empty); `smallest` when none does.
    int cellSizeFitting(const TCellRange& cells, int smallest, int largest, int step) const;

private:
    MapView* m_view;
};

} // namespace zelvorn
