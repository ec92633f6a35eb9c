#include "ProgramIcon.h"

#include "model/Vocabulary.h"
#include "render/MapRenderer.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace zelvorn {

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        // The hexagon's right and bottom corners lie on the pixel after its
        // cell, so the cell is one pixel smaller than the icon.
        TMapStyle style = TMapStyle::Screen(size - 1);
        style.LabelNumbers = false;
        style.LabelIce = false;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        TMapRenderer renderer(style);
        renderer.PreparePainter(painter);
        TMatrixCell cpu;
        cpu.NodeType = ntCPU;
        cpu.SecurityCode = scBlue;
        renderer.DrawCell(painter, cpu, QPoint(0, 0));
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace zelvorn
