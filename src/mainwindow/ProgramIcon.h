#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace zelvorn {

// The program's icon: the map's CPU glyph, drawn by the map renderer at the
// usual icon sizes, so no image file has to travel with the program.
QIcon ProgramIcon();

// The icon as pixels, `size` square, as the window shows it.
QImage ProgramIconImage(int size);

// The icon as vectors in a `size` square, for a scalable icon file: the glyph
// of ProgramIconImage(size) with outlines that grow with it.
void PaintScalableProgramIcon(QPainter& painter, int size);

} // namespace zelvorn
