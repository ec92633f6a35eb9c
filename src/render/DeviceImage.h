#pragma once

#include <QImage>
#include <QSize>
#include <QtMath>

namespace zelvorn {

// A transparent image of `logical` pixels drawn at `ratio` device pixels
// each: what is drawn once into it and then copied lands on whole device
// pixels of a device of that ratio.
inline QImage transparentDeviceImage(QSize logical, qreal ratio) {
    QImage image(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace zelvorn
