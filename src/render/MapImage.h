#pragma once

#include "MapStyle.h"
#include "model/Matrix.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace zelvorn {

// The whole grid as the window shows it, one cellSize square per cell. Like all
// drawing with fonts it needs a QGuiApplication (the offscreen platform will do).
QImage renderMapImage(const TMatrix& matrix, int cellSize, const QColor& labelText = Qt::black);

// One image of `area` of the map surface (map pixels, which may reach beyond the
// grid), cleared and drawn whole in `style`.
QImage renderMapArea(const TMatrix& matrix, const MapStyle& style, const QRect& area);

} // namespace zelvorn
