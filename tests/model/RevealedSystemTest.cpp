#include "model/RevealedSystem.h"
#include "HandMadeMatrix.h"

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

// The copy handed to the players keeps a revealed node's shape, number and
// code, and nothing else of it; hidden cells and revealed empty ones are empty.
TEST(RevealedSystem, KeepsOnlyWhatThePlayersMaySee) {
    test::HandMadeMatrix made(10, 10);
    TMatrixCell& ds = made.node(4, 6, ntDS, 3);
    ds.BackDir = dirLeft;
    ds.IceType = 9;
    ds.IceRating = 11;
    ds.SecurityCode = scRed;
    ds.FileCount = 1;
    ds.Message.assign("payroll");
    test::HandMadeMatrix::file(ds, 1, "Ledger", 40, 25);
    made.horizontal(4, 5);
    made.node(4, 4, ntSPU, 2);
    TRevealSet revealed;
    for (const int index : {46, 45, 0})
        revealed.setRevealed(index, true);

    const TMatrix shown = revealedSystem(made, revealed);
    EXPECT_EQ(shown.Settings, made.matrix().Settings);
    TMatrixCell expected;
    expected.NodeType = ntDS;
    expected.NodeNumber = 3;
    expected.SecurityCode = scRed;
    EXPECT_EQ(shown.cell(4, 6), expected);
    EXPECT_EQ(shown.cell(4, 5).NodeType, ntHorzConnector);
    EXPECT_TRUE(shown.cell(4, 4).isEmpty()) << "hidden";
    int kept = 0;
    for (int index = 0; index < CellCount; ++index)
        kept += !shown.CellList[index].isEmpty();
    EXPECT_EQ(kept, 2);
}

} // namespace
} // namespace zelvorn
