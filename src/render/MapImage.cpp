#include "MapImage.h"

#include "MapRenderer.h"
#include "MapStyle.h"

#include <QPainter>

namespace zelvorn {

QImage RenderMapImage(const TMatrix& matrix, int cellSize, const QColor& labelText) {
    QImage image(cellSize * matrix.GridWidth(), cellSize * matrix.GridHeight(),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    TMapRenderer renderer(TMapStyle::Screen(cellSize, labelText));
    renderer.ClearMap(painter, image.rect());
    renderer.DrawMatrix(painter, matrix, image.rect());
    return image;
}

} // namespace zelvorn
