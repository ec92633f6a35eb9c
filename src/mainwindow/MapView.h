#pragma once

#include "render/MapRenderer.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace zelvorn {

struct TMatrix;

// The map surface of the main window (PaintBox1): paints the part of the map that
// is exposed, marks the cell under the pointer with a dotted focus rectangle and
// reports the pointer in cells. What a cell means is the window's business.
//
// The main window places it in a QScrollArea with widgetResizable on, so the
// surface spans at least the viewport, and sets both scroll bars' single step
// to the cell size: one arrow step scrolls one cell.
class TMapView : public QWidget {
    Q_OBJECT

public:
    explicit TMapView(const TMatrix& matrix, QWidget* parent = nullptr);

    int cellSize() const { return m_renderer.CellSize(); }
    // The map's own extent: cellSize x gridWidth by cellSize x gridHeight pixels.
    QSize mapExtent() const { return m_extent; }

    // Sets the scale and the grid size the surface spans and resizes to
    // max(map extent, viewport); the focus rectangle goes until the pointer moves.
    void setMapGeometry(int cellSize, int gridWidth, int gridHeight);

    // The cell under a surface point: column x div s, row y div s, with division
    // truncating toward zero, so points less than a cell left of or above the
    // surface (reported while a button is held) still count as column or row 0.
    static QPoint cellAt(QPoint surfacePoint, int cellSize);

public slots:
    // Repaints the whole surface before returning, for a model that changed;
    // the focus rectangle stays away until the pointer moves again.
    void refreshMap();

signals:
    void pointerMovedToCell(int column, int row);
    void rightButtonPressed(int column, int row);
    // Carries no position: the cell is the one the last movement reported.
    void leftDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static QPoint PixelOf(const QMouseEvent* event);
    TMapStyle ScreenStyle(int cellSize) const;
    void ResizeToFit();
    QRect FocusRect() const;
    void DrawFocusRect(QPainter& painter) const;

    const TMatrix& m_matrix;
    TMapRenderer m_renderer;
    QSize m_extent;

    // The focus rectangle on screen, in surface coordinates.
    bool FocusShown = false;
    int FocusLeft = 0;
    int FocusTop = 0;
};

} // namespace zelvorn
