#pragma once

#include "MapViewPolicy.h"
#include "WheelZoom.h"
#include "document/MatrixDocument.h"
#include "model/PlayersView.h"
#include "render/MapRenderer.h"
#include "render/RunMarkRenderer.h"
#include "render/RunMarks.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

namespace zelvorn {

// A map surface over the document: paints the part of the map that is
// exposed, at any cell size and at the screen's device pixel ratio, and
// follows every change of the document at once (a new grid size resizes the
// surface). The main window and the players' window both show one, told by
// its MapViewPolicy what to draw and how to behave.
//
// An interactive view (the game master's) marks the cell under the pointer
// with a dotted focus rectangle and keeps it as its hovered cell, frames the
// document's selected cell and reports the pointer in cells; what a cell
// means is the window's business. It takes the keyboard focus, and to screen
// readers it is "Map", described by what the selected cell holds.
//
// It sits in a MapScrollArea, whose viewport is its parent, so that the
// surface spans at least the viewport.
class MapView : public QWidget {
    Q_OBJECT

public:
    MapView(const MatrixDocument& document, MapViewPolicy policy, QWidget* parent = nullptr);

    const MapViewPolicy& policy() const { return m_policy; }
    int cellSize() const { return m_renderer.CellSize(); }
    // Sets the cell size; the surface spans the grid at it and at least the
    // viewport. The focus rectangle goes until the pointer moves.
    void setCellSize(int cellSize);
    // The map's own extent: cellSize x GridWidth by cellSize x GridHeight pixels.
    QSize mapExtent() const { return m_extent; }
    // Where the corner of cell (0, 0) lies on the surface.
    QPoint origin() const { return m_origin; }

    // The cell under a map point: column x div s, row y div s, with division
    // truncating toward zero, so points less than a cell left of or above the
    // map (reported while a button is held) still count as column or row 0.
    static QPoint cellAt(QPoint mapPoint, int cellSize);

    // The cell under the pointer while it is over the surface, beyond the grid
    // too; none once it left, or the cell size changed under it.
    std::optional<QPoint> hoveredCell() const { return m_hoveredCell; }

    // What the players may see of the document, as a view of it draws it.
    const TPlayersView& playersView() const;
    // The run's marks the view draws: every one on the game master's map,
    // what playersView gives on the players'.
    const RunMarks& runMarks() const;

    // The map in the security codes' colours where the style can leave them out.
    bool showsCodes() const { return m_codeColours; }
    void setShowsCodes(bool shown);

    // While the players' window is open, a light hatch over every node and
    // connector they have not been shown; a reveal repaints the one cell.
    void setMarksHidden(bool marked);
    bool marksHidden() const { return m_marksHidden; }

    // The frame around the document's selected cell on an interactive map,
    // in map coordinates; it reaches a little past the cell on every side.
    // Null while nothing is selected.
    QRect selectionFrame() const;

    // Told the region of every paint, before it is drawn.
    void setPaintObserver(std::function<void(const QRegion&)> observer) {
        m_paintObserver = std::move(observer);
    }

public slots:
    // Repaints the whole surface before returning, for a model that changed;
    // the focus rectangle stays away until the pointer moves again.
    void refreshMap();

signals:
    // The pointer moved over the cell, which is now the hovered one.
    void pointerMovedToCell(int column, int row);
    void rightButtonPressed(int column, int row);
    // A left-button press, the first of a double-click too.
    void leftButtonPressed(int column, int row);
    // On the hovered cell, which is the one under the double-click.
    void leftDoubleClicked();
    // No cell is hovered any more: the pointer left the map, or the scale
    // changed under it.
    void markCleared();
    // Ctrl + wheel: `steps` notches away from the user (towards when
    // negative) with the pointer at `surfacePoint`.
    void zoomRequested(int steps, QPoint surfacePoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MapStyle styleAt(int cellSize) const;
    // What the view draws: the document's matrix or what the players may see of it.
    const TMatrix& shownMatrix() const;
    // The cell under the pointer of a mouse event.
    QPoint cellUnder(const QMouseEvent* event) const;
    // The pointer is over `cell`: the focus rectangle goes there.
    void hover(QPoint cell);
    void clearHover();
    void documentChanged(DocumentChange what, int cellIndex);
    // Asks for a paint of what the cell at `cellIndex` shows (of all, for -1).
    void updateCell(int cellIndex);
    // Repaints the marks that differ from `before` (all, without it).
    void updateMarks(const std::optional<RunMarks>& before);
    // Every pixel the marks of the cell at `cellIndex` can reach, on the surface.
    QRect markReach(int cellIndex, int runners) const;
    void hatchHiddenCells(QPainter& painter, const QRect& exposed) const;
    // Spans the grid at the cell size, and at least the viewport.
    void fitToGrid();
    // A centred map takes the middle of the room the surface leaves.
    void placeMap();
    QRect focusRect() const;
    void drawFocusRect(QPainter& painter) const;
    void selectionMoved();
    void drawSelectionFrame(QPainter& painter) const;
    // What a screen reader says of the map: the selected cell as the status bar does.
    void describeSelection();

    const MatrixDocument& m_document;
    const MapViewPolicy m_policy;
    bool m_codeColours = false;
    // Made again on first use after every change of the document.
    mutable std::optional<TPlayersView> m_playersView;
    mutable std::optional<RunMarks> m_marks;
    MapRenderer m_renderer;
    RunMarkRenderer m_markRenderer;
    QSize m_extent;
    QPoint m_origin;

    std::optional<QPoint> m_hoveredCell;
    // The focus rectangle on screen: its top-left corner in map coordinates.
    bool m_focusShown = false;
    QPoint m_focusCorner;
    // Wheel turns not yet a whole notch, as fine-grained wheels and touchpads send them.
    WheelZoom m_wheelZoom;
    bool m_marksHidden = false;
    // Where the selection frame was drawn last, to be painted over when it moves.
    QRect m_shownFrame;
    std::function<void(const QRegion&)> m_paintObserver;
};

} // namespace zelvorn
