#pragma once

#include <QPoint>
#include <QPolygon>

namespace zelvorn {

// Appends the pixels of the line from `from` to `to`: `from` itself, not `to`,
// one pixel per step along the longer axis. Computed from the end points alone,
// so the same line gives the same pixels however the painter clips it.
void AppendLinePixels(QPolygon& pixels, QPoint from, QPoint to);

} // namespace zelvorn
