#pragma once

#include <QImage>
#include <QRect>

namespace zelvorn::test {

// Every pixel in which the two images differ lies inside `inside`, and at
// least one does: a change drawn where it belongs and nowhere else.
inline bool differOnlyInside(const QImage& before, const QImage& after, const QRect& inside) {
    bool differ = false;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                if (!inside.contains(x, y))
                    return false;
                differ = true;
            }
    return differ;
}

} // namespace zelvorn::test
