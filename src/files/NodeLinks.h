#pragma once

#include "model/Matrix.h"

#include <cstdint>
#include <vector>

namespace zelvorn {

// The numbers of the nodes reached from the cell at (row, col) through one
// connector, in the order down, left, up, right: the links every export lists.
// A linked cell must be a node with a number other than 0; the cell itself may
// be anything. Only cells inside the grid are looked at.
std::vector<int32_t> linkedNodeNumbers(const TMatrix& matrix, int32_t row, int32_t col);

} // namespace zelvorn
