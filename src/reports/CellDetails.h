#pragma once

#include "model/Matrix.h"

#include <QString>

#include <cstdint>

namespace zelvorn {

// One line on what a cell holds, for reading the map without opening a
// node: "DS 12 · Orange 7 · Gray Killer 9 · 3 files, 4,500 NY" for a node,
// "Vertical connector" for a connector, "Empty cell, row 3, column 7" (rows and
// columns from 0) for an empty cell, nothing for a place outside the grid or a
// kind of cell only a damaged file brings.
QString cellDetails(const TMatrix& matrix, int32_t col, int32_t row);

} // namespace zelvorn
