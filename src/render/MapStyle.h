#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

#include <array>
#include <optional>

namespace zelvorn {

// Everything that differs between the map on screen and the map on paper; the
// glyph geometry itself belongs to MapRenderer and is the same for both.
struct MapStyle {
    int CellSize = 10;
    bool Antialiased = false;
    QColor Background = Qt::white;
    QPen Pen; // every outline and connector
    // Raster devices: each glyph is drawn once per kind and fill into an image and
    // then copied, so a clipped paint gives the pixels of a full one (Qt's
    // stroker can move an outline's pixels where a clip cuts it). Solid fills
    // only: a hatch would align to the glyph image. Paper draws vectors.
    bool RasterGlyphs = false;
    // Raster engines leave out the end point of a polygon edge drawn leftward or
    // upward; a dot on every corner puts it back. Vector files need none.
    bool DotPolygonCorners = true;

    // Fill per security code 0..3.
    std::array<QBrush, 4> CodeBrushes;
    // Fill for a code outside 0..3, which only a damaged file brings in.
    QBrush UnknownCodeBrush;
    // When set, an unknown code takes UnknownCodeBrush's colour with the pattern
    // of the last in-range code met on the walk (FirstPattern before any).
    bool UnknownCodeKeepsPattern = false;
    Qt::BrushStyle FirstPattern = Qt::SolidPattern;

    // The CPU's outer hexagon: the cell's code pattern in this colour.
    QColor CpuOuterColour = Qt::white;
    // A pending cell's square; none means pending cells get no shape.
    std::optional<QBrush> PendingBrush;
    bool LabelPendingCells = false;

    QFont LabelFont;
    // Height of a label's box, the font's character cell; 0 takes the font's own
    // line height. Space the face leaves free lies above it, as internal leading.
    int LabelHeight = 0;
    QColor LabelTextColour = Qt::black;
    // Opaque labels sit on a box in the code colour; transparent ones show what lies beneath.
    bool LabelOpaque = true;
    bool LabelNumbers = true; // "(n)"
    bool LabelIce = true;     // IceMark when the node has ICE
    QString IceMark = " ICE";

    // The map in the main window: solid code colours, opaque labels.
    static MapStyle screen(int cellSize, const QColor& windowText = Qt::black);

    // The map the players see: shapes and node numbers, never an ICE mark; the
    // code colours only with `codeColours`, else one grey for every node.
    static MapStyle player(int cellSize, bool codeColours, const QColor& windowText = Qt::black);

    // The printed map: yellow hatches by code, transparent labels chosen by the
    // print options, no pending square.
    static MapStyle print(int cellSize, const QFont& labelFont, bool nodeNumbers,
                          bool iceInformation);

    // The screen label font at a cell size: a fixed-pitch face with whole-pixel
    // advances, the largest whose line fits labelFontPixelHeight(cellSize).
    static QFont screenLabelFont(int cellSize);
};

} // namespace zelvorn
