#pragma once

#include "WheelZoom.h"
#include "document/MatrixDocument.h"
#include "model/PlayersView.h"
#include "render/MapRenderer.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

namespace zelvorn {

// A map surface over the document: paints the part of the map that is
// exposed, at any cell size, and follows every change of the document at once
// (a new grid size resizes the surface). The main window and the players'
// window both show one; what they differ in is what is drawn, which the
// audience decides:
//
// - the game master's map (objectName "gameMasterMap") shows every cell in the
//   screen style with its corner at the surface's, marks the cell under the
//   pointer with a dotted focus rectangle, frames the document's selected
//   cell and reports the pointer in cells; what a cell means is the window's
//   business. It takes the keyboard focus, and to screen readers it is "Map",
//   described by what the selected cell holds;
// - the players' map ("playerMap") shows only the revealed cells in the player
//   style, centred where the surface is larger than the map, and takes no
//   pointer.
//
// It sits in a MapScrollArea, whose viewport is its parent, so that the
// surface spans at least the viewport.
class MapView : public QWidget {
    Q_OBJECT

public:
    enum class Audience { GameMaster, Players };

    MapView(const MatrixDocument& document, Audience audience, QWidget* parent = nullptr);

    Audience audience() const { return m_audience; }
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

    // What the players may see of the document, as the players' map draws it.
    const TPlayersView& playersView() const;

    // The players' map in the security codes' colours instead of one grey.
    bool showsCodes() const { return m_codeColours; }
    void setShowsCodes(bool shown);

    // While the players' window is open, a light hatch over every node and
    // connector they have not been shown; a reveal repaints the one cell.
    void setMarksHidden(bool marked);
    bool marksHidden() const { return m_marksHidden; }

    // The frame around the document's selected cell on the game master's map,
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
    void pointerMovedToCell(int column, int row);
    void rightButtonPressed(int column, int row);
    // A left-button press, the first of a double-click too.
    void leftButtonPressed(int column, int row);
    // Carries no position: the cell is the one the last movement reported.
    void leftDoubleClicked();
    // No cell is marked any more: the pointer left the map, or the scale changed
    // under it.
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
    bool forGameMaster() const { return m_audience == Audience::GameMaster; }
    MapStyle styleAt(int cellSize) const;
    // The cell under the pointer of a mouse event.
    QPoint cellUnder(const QMouseEvent* event) const;
    void documentChanged(DocumentChange what, int cellIndex);
    // Asks for a paint of what the cell at `cellIndex` shows (of all, for -1).
    void updateCell(int cellIndex);
    void hatchHiddenCells(QPainter& painter, const QRect& exposed) const;
    // Spans the grid at the cell size, and at least the viewport.
    void fitToGrid();
    // The players' map is centred in the room the surface leaves.
    void placeMap();
    QRect focusRect() const;
    void drawFocusRect(QPainter& painter) const;
    void selectionMoved();
    void drawSelectionFrame(QPainter& painter) const;
    // What a screen reader says of the map: the selected cell as the status bar does.
    void describeSelection();

    const MatrixDocument& m_document;
    const Audience m_audience;
    bool m_codeColours = false;
    // Made again on first use after every change of the document.
    mutable std::optional<TPlayersView> m_playersView;
    MapRenderer m_renderer;
    QSize m_extent;
    QPoint m_origin;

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
