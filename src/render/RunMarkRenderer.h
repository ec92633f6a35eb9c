#pragma once

#include "RunMarks.h"
#include "model/CellRange.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace zelvorn {

// Draws the run's marks over a map drawn by MapRenderer at the same cell size.
// Each state has its own shape in its own place, black and white so that it
// reads on every code's colour and without colour at all: a disc at the top
// left corner for visited, a diamond at the top right for broken in, a slashed
// square at the bottom left for ICE beaten, a downward triangle at the bottom
// right for files taken, a page at the left edge for a note, a cross over the
// whole node for crashed; runners stand on the node's top edge as lettered
// badges in their colours.
class RunMarkRenderer {
public:
    // Raster devices get each mark drawn once into an image and then copied,
    // so a clipped paint gives the pixels of a full one; else vector shapes.
    RunMarkRenderer(int cellSize, bool raster);

    int cellSize() const { return m_s; }

    // The marks of every cell that can reach `exposed` (map pixels), row by
    // row, on a grid `gridWidth` cells wide and `gridHeight` high.
    void drawMarks(QPainter& painter, const RunMarks& marks, int gridWidth, int gridHeight,
                   const QRect& exposed);
    // One cell's marks with its box's top-left corner at `topLeft`.
    void drawCell(QPainter& painter, const CellMarks& marks, QPoint topLeft);

    // Every pixel the marks of cell (col, row) can reach with up to `runners`
    // runners on one cell: what to repaint when its marks change.
    QRect cellReach(int col, int row, int runners) const;
    // The cells whose marks can reach `exposed`, within the grid.
    TCellRange cellsReaching(int gridWidth, int gridHeight, int runners,
                             const QRect& exposed) const;

private:
    struct Reach {
        int Left, Right, Up, Down; // beyond the cell's box
    };
    Reach reach(int runners) const;

    enum class Shape { Visited, BrokenIn, IceBeaten, FilesTaken, Note, Crashed };
    // Where a shape's box lies for a cell whose box starts at the origin.
    QRect shapeBox(Shape shape) const;
    QRect badgeBox(int index, int count) const;
    void paintShape(QPainter& painter, Shape shape, const QRect& box) const;
    void paintBadge(QPainter& painter, const RunnerMarker& runner, const QRect& box) const;
    void place(QPainter& painter, Shape shape, QPoint topLeft);
    void placeBadge(QPainter& painter, const RunnerMarker& runner, const QRect& box);
    const QImage& shapeImage(Shape shape);
    const QImage& badgeImage(const RunnerMarker& runner);
    void takeRatio(const QPainter& painter);

    int m_s;
    int m_mark;  // a corner mark's side
    int m_badge; // a runner badge's side
    bool m_raster;
    QFont m_letterFont;
    qreal m_ratio = 1;
    QHash<int, QImage> m_shapeImages;
    QHash<QString, QImage> m_badgeImages;
};

} // namespace zelvorn
