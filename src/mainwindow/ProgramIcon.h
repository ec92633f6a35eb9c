#pragma once

#include <QIcon>

namespace zelvorn {

// The program's icon: the map's CPU glyph, drawn by the map renderer at the
// usual icon sizes, so no image file has to travel with the program.
QIcon programIcon();

} // namespace zelvorn
