/*
 * Paints a rectangle of map pixels into a new RGB32 image; the whole-grid call just passes a
 * screen style and a rectangle starting at the origin.
 */
#include "MapImage.h"

#include "MapRenderer.h"

#include <QPainter>

namespace zelvorn {

QImage renderMapImage(const TMatrix& matrix, int cellSize, const QColor& labelText) {
    return renderMapArea(
        matrix, MapStyle::screen(cellSize, labelText),
        QRect(0, 0, cellSize * matrix.GridWidth(), cellSize * matrix.GridHeight()));
}

QImage renderMapArea(const TMatrix& matrix, const MapStyle& style, const QRect& area) {
    QImage image(area.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // The area's corner, possibly negative, lands on image pixel (0, 0).
    painter.translate(-area.topLeft());
    MapRenderer renderer(style);
    renderer.ClearMap(painter, area);
    renderer.DrawMatrix(painter, matrix, area);
    return image;
}

} // namespace zelvorn
