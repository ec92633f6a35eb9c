/*
 * Walks the longer axis one pixel at a time and rounds the other coordinate from the end points.
 */
#include "RasterLine.h"

#include <algorithm>
#include <cstdlib>

namespace zelvorn {

namespace {
// numerator / denominator rounded half away from zero; denominator > 0.
int RoundedDiv(int numerator, int denominator) {
    // Adding half the denominator before dividing rounds: for -3 / 2, (6 + 2) / 4 gives 2,
    // returned as -2.
    const int twice = 2 * std::abs(numerator) + denominator;
    const int magnitude = twice / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}
} // namespace

void AppendLinePixels(QPolygon& pixels, QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // Equal end points give zero steps, so nothing is appended and nothing is divided by zero.
    for (int i = 0; i < steps; ++i)
        pixels.append(
            QPoint(from.x() + RoundedDiv(i * dx, steps), from.y() + RoundedDiv(i * dy, steps)));
}

} // namespace zelvorn
