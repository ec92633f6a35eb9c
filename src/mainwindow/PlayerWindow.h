#pragma once

#include "model/CellRange.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QSettings;

namespace zelvorn {

class AlertClockBar;
class MatrixDocument;
class MapScrollArea;
class MapView;
class MapZoomer;

// The window for the players' screen: the revealed part of the system at its
// own zoom, which frames the revealed cells until the user zooms, full screen
// on F11.
// Where it stood, its size and whether it shows the security codes are
// remembered between runs.
class PlayerWindow : public QWidget {
    Q_OBJECT

public:
    // Cell sizes the zoom can reach, in pixels.
    static constexpr int SmallestCell = 5;
    static constexpr int LargestCell = 200;

    PlayerWindow(MatrixDocument& document, QSettings& memory, QWidget* parent = nullptr);
    ~PlayerWindow() override;

    MapView* mapView() const { return m_map; }
    MapScrollArea* scrollArea() const { return m_scrollArea; }
    QAction* showCodesItem() const { return m_showCodesItem; }
    QAction* showClockItem() const { return m_showClockItem; }
    AlertClockBar* clockBar() const { return m_clockBar; }
    QAction* zoomInItem() const { return m_zoomInItem; }
    QAction* fitItem() const { return m_fitItem; }
    QAction* fullScreenItem() const { return m_fullScreenItem; }
    // True while the view frames the revealed cells (the whole grid while none
    // is), following each reveal and the window's size, until the user zooms.
    bool fitsGrid() const { return m_fitting; }
    // The cells the view frames while it fits: the revealed ones and one cell
    // around them, within the grid; empty, for the whole grid, while none is.
    TCellRange framedCells() const;

    void zoomIn();
    void zoomOut();
    // `steps` zoom steps in (out when negative), the surface point under the
    // pointer kept under it.
    void zoomAt(int steps, QPoint surfacePoint);
    // Frames the revealed cells again, and follows them from now on (Ctrl+0).
    void fitGrid();
    void toggleFullScreen();
    void setShowsCodes(bool shown);

    // The next cell size a zoom step in (`steps` 1) or out (-1) gives.
    static int steppedCellSize(int cellSize, int steps);

    // Where the window's frame first goes, `frame` large: on another screen
    // than the main window's when there is one, in its middle; else beside
    // the main window's frame `beside`, right of it where it fits, else left
    // of it, else against the screen's right edge; always within the screen's
    // available area (`screens`, the main window's first).
    static QRect firstPlace(QSize frame, const QRect& beside, const QList<QRect>& screens);
    // Opens where it was left, or the first time beside `mainWindow`.
    void showBeside(const QWidget& mainWindow);
    // The words in the middle of the window while nothing is revealed.
    QLabel* emptyNotice() const { return m_emptyNotice; }

signals:
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* addCommand(const char* name, const QString& text, const QList<QKeySequence>& keys);
    void refit();
    // The clock bar and its item as the run says.
    void followClock();
    void remember();
    // Says "Nothing revealed yet" in the middle while nothing is.
    void showEmptyNotice();
    bool eventFilter(QObject* watched, QEvent* event) override;

    MatrixDocument& m_document;
    QSettings& m_memory;
    MapView* m_map;
    MapScrollArea* m_scrollArea;
    std::unique_ptr<MapZoomer> m_zoomer;
    bool m_fitting = true;
    // Whether it opened before, here or in an earlier run.
    bool m_placed = false;
    QLabel* m_emptyNotice = nullptr;
    QAction* m_showCodesItem = nullptr;
    QAction* m_showClockItem = nullptr;
    AlertClockBar* m_clockBar = nullptr;
    QAction* m_zoomInItem = nullptr;
    QAction* m_fitItem = nullptr;
    QAction* m_fullScreenItem = nullptr;
    QList<QAction*> m_menuItems;
};

} // namespace zelvorn
