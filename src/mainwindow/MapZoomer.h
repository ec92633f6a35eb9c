#pragma once

#include "model/CellRange.h"

#include <QPoint>

#include <functional>
#include <optional>

namespace zelvorn {

class MapScrollArea;

// The cell sizes one map's zoom goes through.
struct ZoomSteps {
    // The cell size `steps` steps larger (smaller when negative) than `cellSize`,
    // within Smallest to Largest.
    std::function<int(int cellSize, int steps)> Step;
    int Smallest = 1;
    int Largest = 1;
    // Fitting tries the sizes from Largest down to Smallest this many pixels apart.
    int FitStep = 1;
};

// The one zoom of both maps, each with its own steps: it gives the map its new
// cell size through `setCellSize`, then scrolls so that what the user looks at
// stays in place.
class MapZoomer {
public:
    MapZoomer(MapScrollArea& area, ZoomSteps steps, std::function<void(int cellSize)> setCellSize);

    const ZoomSteps& steps() const { return m_steps; }

    // `steps` steps in (out when negative), the cell at the view's centre kept
    // centred.
    void zoomAtCentre(int steps);
    // The same with the pointer at `surfacePoint`, the map's pixel under it kept
    // under it.
    void zoomAt(int steps, QPoint surfacePoint);
    // The largest size at which `cells` show whole (all of the grid when
    // `cells` is empty), their middle at the view's middle.
    void fit(const TCellRange& cells);

private:
    void zoomTo(int cellSize, const std::function<QPoint(int cellSize)>& mapPoint,
                std::optional<QPoint> viewportPoint);

    MapScrollArea& m_area;
    ZoomSteps m_steps;
    std::function<void(int)> m_setCellSize;
};

} // namespace zelvorn
