#pragma once

#include "Matrix.h"
#include "Run.h"

#include <cstdint>

namespace zelvorn {

// How far a run got, counted over the system's nodes as they now stand.
struct TRunTotals {
    int Visited = 0;
    int BrokenIn = 0;
    int Crashed = 0;
    int IceDefeated = 0;
    int IceActive = 0;  // ICE on revealed nodes, not defeated
    int FilesTaken = 0; // copied files that the DS has
    int64_t Worth = 0;  // of those, in NY

    bool operator==(const TRunTotals&) const = default;
};

TRunTotals runTotals(const TRun& run, const TMatrix& matrix);

} // namespace zelvorn
