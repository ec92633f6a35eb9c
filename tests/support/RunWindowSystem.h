#pragma once

#include "SystemPicture.h"
#include "model/Run.h"

namespace zelvorn::test {

// A small system for the run's window tests, 10 x 10: SAN 1, SPU 2 with Gray
// Killer of rating 7, DS 3 with Payroll (3500 NY) and Mail_box (800 NY), and
// CPU 4 with Black Killer below SPU 2.
struct RunWindowSystem {
    static constexpr int San = 0, Spu = 2, Ds = 4, Cpu = 22, Empty = 10;
    // What the run's events are logged at.
    static constexpr TWallTime Now = 1800000000;

    static TMatrix matrix() {
        TMatrix matrix = systemFromPicture({"S1 - P2 - D3",  //
                                            ".  .  |  .  .", //
                                            ".  .  C4 .  ."},
                                           10, 10);
        matrix.CellList[Spu].IceType = 9;
        matrix.CellList[Spu].IceRating = 7;
        matrix.CellList[Cpu].IceType = 18;
        TMatrixCell& ds = matrix.CellList[Ds];
        ds.FileCount = 2;
        ds.FileName[0].assign("Payroll");
        ds.FileValue[0] = 35;
        ds.FileName[1].assign("Mail_box");
        ds.FileValue[1] = 8;
        return matrix;
    }
};

} // namespace zelvorn::test
