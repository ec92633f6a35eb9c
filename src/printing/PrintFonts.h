#pragma once

#include <QFont>

namespace zelvorn {

// The face of every printed text at a size in points. Always the same sans
// face (setup installs it), so a page never depends on what was printed before.
QFont printFont(int pointSize);

// Sizes in points.
constexpr int HeaderPointSize = 10;      // header and legend of the map
constexpr int LabelPointSize = 8;        // node labels on the map
constexpr int DescriptionPointSize = 10; // description lines

} // namespace zelvorn
