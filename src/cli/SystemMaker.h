#pragma once

#include "model/Matrix.h"
#include "model/MatrixGenerator.h"

namespace zelvorn::cli {

// A generator and the records it fills, for one thread the whole batch long:
// 10,000 records, so made once per thread and kept on the heap.
struct TSystemMaker {
    TMatrixGenerator Generator;
    TMatrix Matrix;
};

} // namespace zelvorn::cli
