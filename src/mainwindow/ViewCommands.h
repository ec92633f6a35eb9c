#pragma once

#include "MapZoomer.h"

#include <QList>
#include <QObject>
#include <QPoint>

class QAction;
class QDockWidget;
class QMainWindow;
class QSettings;

namespace zelvorn {

class MapScrollArea;
class MapView;
class MatrixDocument;

// How the map shows: its scale, the legend beside it, and zooming through the
// five scales that keeps the place the user looks at.
class ViewCommands : public QObject {
    Q_OBJECT

public:
    // The map is the view in `scrollArea`; the legend docks in `window`, and
    // whether it shows is kept in `memory`.
    ViewCommands(const MatrixDocument& document, MapScrollArea& scrollArea, QMainWindow& window,
                 QSettings& memory);

    QDockWidget* legendDock() const { return m_legendDock; }
    QAction* legendItem() const;
    // Scales 1 to 5, in menu order, the current one checked.
    QList<QAction*> scaleItems() const { return m_scaleItems; }
    // Zoom in, zoom out and fit, in menu order.
    QList<QAction*> zoomItems() const { return m_zoomItems; }

    // Scale 1 to 5: cells of 10 to 50 pixels.
    void setScale(int scale);
    int scale() const;

    // One scale up or down, the cell at the view's centre kept at its centre.
    void zoomIn();
    void zoomOut();
    // Ctrl + wheel: `steps` scales up (down when negative), the surface point
    // under the pointer kept under it.
    void zoomAt(int steps, QPoint surfacePoint);
    // The largest scale at which every used cell shows, the used cells centred.
    void fitSystem();

private:
    void buildLegend(QSettings& memory);

    const MatrixDocument& m_document;
    MapScrollArea& m_scrollArea;
    MapView& m_map;
    QMainWindow& m_window;
    QDockWidget* m_legendDock = nullptr;
    QList<QAction*> m_scaleItems;
    QList<QAction*> m_zoomItems;
    // Through the five scales.
    MapZoomer m_zoomer;
};

} // namespace zelvorn
