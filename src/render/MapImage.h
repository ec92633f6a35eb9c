#pragma once

#include "model/Matrix.h"

#include <QColor>
#include <QImage>

namespace zelvorn {

// The whole grid as the window shows it, one cellSize square per cell. Like all
// drawing with fonts it needs a QGuiApplication (the offscreen platform will do).
QImage RenderMapImage(const TMatrix& matrix, int cellSize, const QColor& labelText = Qt::black);

} // namespace zelvorn
