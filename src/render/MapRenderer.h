#pragma once

#include "GlyphGeometry.h"
#include "MapStyle.h"
#include "model/CellRange.h"
#include "model/Matrix.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace zelvorn {

// Draws map cells as glyphs on a QPainter: the window, the map image and the
// printed page all go through here, each with its own MapStyle.
//
// Coordinates follow one raster convention: a rectangle or ellipse from (x1, y1)
// to (x2, y2) covers pixels x1..x2-1 and y1..y2-1, outline included; a polygon is
// filled and outlined through its points; a line from p to q covers p but not q.
//
// drawCell and the label calls need a painter set up by preparePainter first;
// DrawMatrix does that itself.
class MapRenderer {
public:
    explicit MapRenderer(MapStyle style);

    const MapStyle& style() const { return m_style; }
    const GlyphGeometry& geometry() const { return m_geometry; }
    int CellSize() const { return m_geometry.s; }
    QPoint cellTopLeft(int col, int row) const { return {col * m_geometry.s, row * m_geometry.s}; }

    // Render hints, pen and label font of the style; label metrics and the
    // device pixel ratio from the painter's device.
    void preparePainter(QPainter& painter);

    // Fills `area` with the background.
    void ClearMap(QPainter& painter, const QRect& area) const;

    // Draws, row by row and left to right, every cell whose glyph or label can
    // reach `exposed`, skipping the shapes that cannot. Inside `exposed` the
    // pixels are those of a paint of the whole grid; the caller clips to it.
    void DrawMatrix(QPainter& painter, const TMatrix& matrix, const QRect& exposed);

    // The cells whose glyph or label can reach `exposed`, within the grid.
    TCellRange cellsReaching(const TMatrix& matrix, const QRect& exposed) const;
    // Every pixel the drawing of the cell at (col, row) can reach, label included:
    // what to repaint when that cell alone changed.
    QRect cellReach(int col, int row) const;

    // Draws one cell by its node type with its box's top-left corner at `topLeft`.
    void drawCell(QPainter& painter, const TMatrixCell& cell, QPoint topLeft);

    void SetCodeBrush(QPainter& painter, int32_t code);
    // Writes the label centred on anchor.x() with its top at anchor.y(), on the
    // painter's brush colour when the style's labels are opaque.
    void DrawNodeLabel(QPainter& painter, QPoint anchor, int32_t number, int32_t ice);

    // The label of a node as the style words it; empty when it shows nothing.
    QString labelText(int32_t number, int32_t ice) const;
    // Where a label's box lies for an anchor (X, Y): top-left (X - w div 2, Y).
    QRect labelBox(const QString& text, QPoint anchor) const;

    // The fill for a security code; unknown codes as the style says.
    QBrush codeBrush(int32_t code) const;

private:
    // How far the drawing of a cell reaches from its box's top-left corner.
    struct Reach {
        int Left = 0;  // pixels left of the box
        int Right = 0; // from the box's left edge, exclusive
        int Down = 0;  // from the box's top edge, exclusive
    };
    Reach reach() const;

    // A label drawn once for raster devices; Offset places it from its box's
    // corner, Width is the box's.
    struct LabelImage {
        QImage Image;
        QPoint Offset;
        int Width = 0;
    };
    const LabelImage& labelImage(const QString& text, const QColor& boxColour);
    const LabelImage& characterImage(QChar character);
    void writeLabel(QPainter& painter, const QString& text, const QRect& box,
                    const QColor& boxColour) const;

    void takeMetrics(const QFontMetrics& metrics, qreal ratio);
    // An image of `logical` pixels at the device pixel ratio, transparent.
    QImage deviceImage(QSize logical) const;
    void noteCode(int32_t code);
    bool hasLabel(int32_t nodeType) const;
    void drawNode(QPainter& painter, int32_t nodeType, QPoint topLeft, int32_t code, int32_t number,
                  int32_t ice, const QRect* area);
    void drawLabel(QPainter& painter, QPoint anchor, int32_t number, int32_t ice,
                   const QColor& boxColour, const QRect* area);

    void drawShape(QPainter& painter, int32_t nodeType, QPoint topLeft, int32_t code);
    const QImage* glyphImage(int32_t nodeType, int32_t code);
    void frameRect(QPainter& painter, int x1, int y1, int x2, int y2) const;
    void drawLine(QPainter& painter, QPoint from, QPoint to) const;
    void drawPolygon(QPainter& painter, const QPoint* points, int count) const;
    void outerHexagon(QPainter& painter, QPoint topLeft) const;
    void innerHexagon(QPainter& painter, QPoint topLeft) const;

    MapStyle m_style;
    GlyphGeometry m_geometry;
    QFontMetrics m_metrics;
    int m_maxLabelWidth = 0; // no label of any number is wider
    int m_inkSlack = 0;      // how far a character's ink may stray from its box
    // Device pixels per logical pixel of the device painted on last: raster
    // glyphs and labels are drawn at it, their geometry in logical pixels.
    qreal m_ratio = 1;
    // While a glyph is drawn at a ratio above 1: outlines one logical pixel
    // wide along the middle of the pixels a ratio of 1 would cover.
    bool m_fineStrokes = false;
    int m_labelHeight = 0;   // a label box's height
    int m_baseline = 0;      // from a label box's top to the text's baseline
    Qt::BrushStyle m_lastPattern;
    // Raster glyphs by node type and fill, and raster labels by text and box
    // colour, made on first use.
    QHash<quint64, QImage> m_glyphImages;
    QHash<QPair<QString, QRgb>, LabelImage> m_labelImages;
    qsizetype m_labelImageBytes = 0;
    QHash<QChar, LabelImage> m_characterImages;
    QString m_labelAlphabet;      // every character a label can hold
    bool m_composeLabels = false; // whole-pixel advances: labels from character images
    static constexpr qsizetype MaxLabelImageBytes = 32 * 1024 * 1024;
};

} // namespace zelvorn
