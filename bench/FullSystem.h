#pragma once

#include "model/Matrix.h"

namespace zelvorn::bench {

// The side of the largest grid, which the drawing benchmarks fill.
inline constexpr int FullSystemSize = 99;

// The same generated 99 x 99 system for every run, so figures compare.
const TMatrix& fullSystem();

} // namespace zelvorn::bench
