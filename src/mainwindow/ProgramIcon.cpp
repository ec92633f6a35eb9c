#include "ProgramIcon.h"

#include "model/Vocabulary.h"
#include "render/MapRenderer.h"

#include <QPainter>
#include <QPixmap>

namespace zelvorn {

namespace {
MapStyle iconStyle(int size) {
    // The hexagon's right and bottom corners lie on the pixel after its
    // cell, so the cell is one pixel smaller than the icon.
    MapStyle style = MapStyle::screen(size - 1);
    style.LabelNumbers = false;
    style.LabelIce = false;
    return style;
}

void paintIcon(QPainter& painter, const MapStyle& style) {
    MapRenderer renderer(style);
    renderer.preparePainter(painter);
    TMatrixCell cpu;
    cpu.NodeType = ntCPU;
    cpu.SecurityCode = scBlue;
    renderer.drawCell(painter, cpu, QPoint(0, 0));
}
} // namespace

QImage programIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintIcon(painter, iconStyle(size));
    return image;
}

void paintScalableProgramIcon(QPainter& painter, int size) {
    MapStyle style = iconStyle(size);
    style.RasterGlyphs = false;
    style.Pen.setCosmetic(false);
    // A raster outline covers the pixel right of and below its line; a vector
    // one is centred on it: the half-pixel shift keeps it inside the square.
    painter.translate(0.5, 0.5);
    paintIcon(painter, style);
}

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}

} // namespace zelvorn
