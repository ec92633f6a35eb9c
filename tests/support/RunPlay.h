#pragma once

#include "HandMadeMatrix.h"
#include "model/RunActions.h"

#include <gtest/gtest.h>

namespace zelvorn::test {

// Takes an action the test expects to be taken.
inline void act(TRun& run, const TRunAction& change) {
    ASSERT_TRUE(change.ok()) << "refused: " << int(change.why());
    change->apply(run);
}

// A small system to play runs on, 10 x 10: SAN 1 at (0, 0); SPU 2 at (0, 2),
// Orange 6, with Gray Killer of rating 7; DS 3 at (2, 2) with Payroll (3500 NY)
// and Mail_box (800 NY); CPU 4 at (0, 4) with Black Killer; connectors
// between them. The system's code is Orange, its rating 6.
struct RunVault {
    static constexpr int San = 0, Spu = 2, Cpu = 4, Ds = 22;

    HandMadeMatrix made{10, 10};

    RunVault() {
        made.matrix().Settings.SystemCode = scOrange;
        made.matrix().Settings.SystemRating = 6;
        made.node(0, 0, ntSAN, 1);
        made.horizontal(0, 1);
        TMatrixCell& spu = made.node(0, 2, ntSPU, 2);
        spu.IceType = 9;
        spu.IceRating = 7;
        spu.SecurityCode = scOrange;
        spu.SecurityRating = 6;
        made.vertical(1, 2);
        TMatrixCell& ds = made.node(2, 2, ntDS, 3);
        ds.FileCount = 2;
        HandMadeMatrix::file(ds, 1, "Payroll", 10, 35);
        HandMadeMatrix::file(ds, 2, "Mail_box", 4, 8);
        made.horizontal(0, 3);
        made.node(0, 4, ntCPU, 4).IceType = 18;
    }
    TMatrix& matrix() { return made.matrix(); }
    operator const TMatrix&() const { return made; }
};

} // namespace zelvorn::test
