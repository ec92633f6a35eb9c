#pragma once

#include "document/MatrixDocument.h"
#include "render/MapRenderer.h"
#include "WheelZoom.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <functional>

namespace zelvorn {

// The map surface of the main window: paints the part of the document's map
// that is exposed, marks the cell under the pointer with a dotted focus
// rectangle, frames the selected cell and reports the pointer in cells. To
// screen readers it is "Map", described by what the selected cell holds. What a cell means is the
// window's business. It follows the document: a changed system or cell is
// repainted at once, a new grid size resizes the surface.
//
// The main window places it in a QScrollArea with widgetResizable on, so the
// surface spans at least the viewport, and sets both scroll bars' single step
// to the cell size: one arrow step scrolls one cell.
class MapView : public QWidget {
    Q_OBJECT

public:
    explicit MapView(const MatrixDocument& document, QWidget* parent = nullptr);

    int cellSize() const { return m_renderer.CellSize(); }
    // The map's own extent: cellSize x GridWidth by cellSize x GridHeight pixels.
    QSize mapExtent() const { return m_extent; }

    // Sets the scale; the surface spans the grid at it and at least the viewport.
    // The focus rectangle goes until the pointer moves.
    void setCellSize(int cellSize);

    // The cell under a surface point: column x div s, row y div s, with division
    // truncating toward zero, so points less than a cell left of or above the
    // surface (reported while a button is held) still count as column or row 0.
    static QPoint cellAt(QPoint surfacePoint, int cellSize);

    // While the players' window is open, a light hatch over every node and
    // connector they have not been shown; a reveal repaints the one cell.
    void setMarksHidden(bool marked);
    bool marksHidden() const { return m_marksHidden; }

    // Told the region of every paint, before it is drawn.
    void setPaintObserver(std::function<void(const QRegion&)> observer) {
        m_paintObserver = std::move(observer);
    }

public slots:
    // Repaints the whole surface before returning, for a model that changed;
    // the focus rectangle stays away until the pointer moves again.
    void refreshMap();

    // The frame around the document's selected cell, in surface coordinates;
    // it reaches a little past the cell on every side.
    QRect selectionFrame() const;

signals:
    void pointerMovedToCell(int column, int row);
    // A left-button press, the first of a double-click too.
    void leftButtonPressed(int column, int row);
    void rightButtonPressed(int column, int row);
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
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    static QPoint pixelOf(const QMouseEvent* event);
    TMapStyle screenStyle(int cellSize) const;
    void documentChanged(DocumentChange what, int cellIndex);
    void hatchHiddenCells(QPainter& painter, const QRect& exposed) const;
    // Spans the grid at the cell size, and at least the viewport.
    void fitToGrid();
    QRect focusRect() const;
    void drawFocusRect(QPainter& painter) const;
    void selectionMoved(int index);
    void drawSelectionFrame(QPainter& painter) const;
    // What a screen reader says of the map: the selected cell as the status bar does.
    void describeSelection();

    const MatrixDocument& m_document;
    TMapRenderer m_renderer;
    QSize m_extent;

    // The focus rectangle on screen: its top-left corner in surface coordinates.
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
