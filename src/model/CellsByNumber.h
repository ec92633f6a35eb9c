#pragma once

#include "Matrix.h"

#include <cstdint>
#include <vector>

namespace zelvorn {

struct TNumberedCell {
    int32_t Number;
    int32_t Row;
    int32_t Col;
};

// The grid's cells with a positive NodeNumber in ascending number; cells sharing a
// number (only a damaged file makes them) keep grid order. Found in one pass, so a
// listing by number costs no more than one scan of the grid however many nodes there are.
std::vector<TNumberedCell> cellsByNumber(const TMatrix& matrix);

} // namespace zelvorn
