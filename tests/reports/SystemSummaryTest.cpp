/*
 * Checks the summary of a system, both its numbers and its printed lines, against small grids
 * built by hand. One helper builds a connected system of four nodes; the tests change single cells
 * or settings of their own copy before they summarize it. The last test starts from a bare grid
 * instead.
 */
#include "HandMadeMatrix.h"
#include "reports/SystemSummary.h"

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

using test::HandMadeMatrix;

// SAN 1 at (2,4) - SPU 2 at (4,4) - DS 3 at (4,6) - CPU 4 at (4,8), joined by connectors.
HandMadeMatrix smallSystem() {
    HandMadeMatrix m(10, 10);
    m.node(2, 4, ntSAN, 1).IceType = 1;
    m.vertical(3, 4);
    TMatrixCell& spu = m.node(4, 4, ntSPU, 2);
    spu.BackDir = dirUp;
    m.horizontal(4, 5);
    TMatrixCell& ds = m.node(4, 6, ntDS, 3);
    ds.BackDir = dirLeft;
    ds.IceType = 12;
    // The last argument counts in hundreds: 15 and 1200 give 1,500 + 120,000 = 121,500 in the
    // summary. File 4 has 0 and so is not among the valued files.
    HandMadeMatrix::file(ds, 1, "Filename1", 30, 15);
    HandMadeMatrix::file(ds, 3, "Filename3", 50, 1200);
    HandMadeMatrix::file(ds, 4, "Filename4", 50, 0);
    m.horizontal(4, 7);
    TMatrixCell& cpu = m.node(4, 8, ntCPU, 4);
    cpu.BackDir = dirLeft;
    cpu.IceType = 18;
    return m;
}

TEST(SystemSummary, CountsNodesIceDataAndTheCpuDepth) {
    HandMadeMatrix m = smallSystem();
    m.matrix().Settings.SystemCode = scOrange;
    m.matrix().Settings.MinStepsToCPU = 3;
    const TSystemSummary s = summarizeSystem(m.matrix());
    EXPECT_EQ(s.Nodes, 4);
    EXPECT_EQ(s.Connectors, 3);
    EXPECT_EQ(s.NodesWithIce, 3);
    EXPECT_EQ(s.IceByClass, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(s.ValuedFiles, 2);
    EXPECT_EQ(s.TotalValue, 121500);
    // Steps count links between nodes, not cells: SAN to SPU, SPU to DS, DS to CPU.
    EXPECT_EQ(s.CpuSteps, 3);
    EXPECT_EQ(summaryLines(s), (std::vector<std::string>{
                                   "Grid: 10 x 10, minimal steps to CPU 3",
                                   "System: Orange, rating 4, every node keeps the code",
                                   "Nodes: 4 (1 SAN, 1 SPU, 1 CPU, 1 DS), 3 connectors",
                                   "CPU: 3 steps from the SAN",
                                   "ICE: 3 nodes (1 White, 1 Gray, 1 Black)",
                                   "Data: 2 valued files worth 121,500 NY",
                               }));
}

// The CPU's depth is what the links say, whatever the stored directions say:
// a file written before they were kept true may point anywhere.
TEST(SystemSummary, TheCpuDepthFollowsTheLinksNotTheStoredDirections) {
    HandMadeMatrix stale = smallSystem();
    stale.matrix().cell(4, 6).BackDir = dirRight; // DS and CPU point at each other
    stale.matrix().cell(4, 8).BackDir = dirRight; // past the grid's right edge
    EXPECT_EQ(summarizeSystem(stale.matrix()).CpuSteps, 3);

    HandMadeMatrix cut = smallSystem();
    // A default cell takes the connector away while both nodes stay, so the CPU still exists but
    // cannot be reached, which is -1 and not "none".
    cut.matrix().cell(4, 7) = TMatrixCell{}; // the connector between DS 3 and CPU 4
    const TSystemSummary s = summarizeSystem(cut.matrix());
    EXPECT_EQ(s.CpuSteps, -1);
    EXPECT_EQ(summaryLines(s)[3], "CPU: not linked to SAN 1");

    HandMadeMatrix noSan = smallSystem();
    // The depth is measured from the SAN numbered 1. Renumbered to 7, it leaves no starting point,
    // although every link is whole.
    noSan.matrix().cell(2, 4).NodeNumber = 7;
    EXPECT_EQ(summarizeSystem(noSan.matrix()).CpuSteps, -1);
}

TEST(SystemSummary, AnEmptyGridHasNothing) {
    HandMadeMatrix empty(30, 30);
    const std::vector<std::string> lines = summaryLines(summarizeSystem(empty.matrix()));
    EXPECT_EQ(lines[2], "Nodes: 0, 0 connectors");
    EXPECT_EQ(lines[3], "CPU: none");
    EXPECT_EQ(lines[5], "Data: 0 valued files worth 0 NY");
}

} // namespace
} // namespace zelvorn
