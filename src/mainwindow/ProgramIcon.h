#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace zelvorn {

// The program's icon: the map's CPU glyph, drawn by the map renderer at the
// usual icon sizes, so no image file has to travel with the program.
QIcon programIcon();

// The icon as pixels, `size` square, as the window shows it.
QImage programIconImage(int size);

// The icon as vectors in a `size` square, for a scalable icon file: the glyph
// of programIconImage(size) with outlines that grow with it.
void paintScalableProgramIcon(QPainter& painter, int size);

} // namespace zelvorn
