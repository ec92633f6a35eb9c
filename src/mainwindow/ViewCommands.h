#pragma once

#include "MapZoomer.h"

#include <QList>
#include <QObject>
#include <QPoint>

class QAction;
class QDockWidget;
class QSettings;

namespace zelvorn {

class MainWindow;
class MatrixDocument;

// The View menu's help in reading the map: the legend beside it, and zooming
// through the five scales that keeps the place the user looks at.
class ViewCommands : public QObject {
    Q_OBJECT

public:
    // Whether the legend shows is kept in `memory`.
    ViewCommands(const MatrixDocument& document, MainWindow& window, QSettings& memory);

    QDockWidget* legendDock() const { return m_legendDock; }
    QAction* legendItem() const;
    // Zoom in, zoom out and fit, in menu order.
    QList<QAction*> zoomItems() const { return m_zoomItems; }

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
    MainWindow& m_window;
    QDockWidget* m_legendDock = nullptr;
    QList<QAction*> m_zoomItems;
    // Through the five scales.
    MapZoomer m_zoomer;
};

} // namespace zelvorn
