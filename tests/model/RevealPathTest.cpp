/*
 * Checks the path that is revealed from a cell back to the SAN numbered 1. On generated systems
 * the result is compared for each node with a chain followed independently through BackDir. On a
 * small drawn system the table cuts, adds and breaks links, so that BackDir and the links no
 * longer agree, and shows that the links decide. A path begins at the chosen cell, lists nodes and
 * the connectors between them, and tells whether it got to the SAN.
 */
#include "model/RevealPath.h"
#include "SystemPicture.h"
#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"
#include "model/ShapeEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zelvorn {
namespace {

using CellWalk = std::vector<std::pair<int, int>>; // (row, col) in walking order

// Turns indexes into rows and columns so the table can be read against the picture. In the five
// columns of Square, index 11 is row 2, column 1.
CellWalk cellsOf(const TMatrix& matrix, const TRevealPath& path) {
    CellWalk cells;
    for (const int index : path.Cells)
        cells.emplace_back(index / matrix.GridWidth(), index % matrix.GridWidth());
    return cells;
}

// The chain by which generation grew a node: BackDir two cells at a time, with
// the connector between, until the SAN numbered 1.
std::vector<int> backDirChain(const TMatrix& matrix, int32_t row, int32_t col) {
    std::vector<int> chain{matrix.indexOf(row, col)};
    // Ends only at a node numbered 1, so it needs a matrix whose BackDir values really lead there,
    // as those of a fresh generation do.
    while (matrix.cell(row, col).NodeNumber != 1) {
        const int32_t back = matrix.cell(row, col).BackDir;
        const int32_t rowStep = back == dirUp ? -1 : back == dirDown ? 1 : 0;
        const int32_t colStep = back == dirLeft ? -1 : back == dirRight ? 1 : 0;
        // The connector one step away goes in before the walk moves the full two cells to the next
        // node, which keeps the order of the path.
        chain.push_back(matrix.indexOf(row + rowStep, col + colStep));
        row += 2 * rowStep;
        col += 2 * colStep;
        chain.push_back(matrix.indexOf(row, col));
    }
    return chain;
}

// In a system as generation made it, the links form the tree BackDir describes,
// so the shortest chain of links is the BackDir chain, for every node.
TEST(RevealPath, FollowsTheBackDirChainOfAGeneratedSystem) {
    MatrixGenerator generator;
    for (const uint32_t seed : {3u, 41u, 977u}) {
        TMatrix matrix;
        matrix.Settings.GridWidth = 40;
        matrix.Settings.GridHeight = 33;
        MersenneRandom random(seed);
        ASSERT_TRUE(generator.run(matrix, random).ok());
        // Worked out once for each system and reused for all its nodes; it holds only while the
        // matrix stays unchanged.
        const TSanReach reach = reachFromSan(matrix);
        for (int32_t row = 0; row < matrix.GridHeight(); ++row) {
            for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
                // Connectors and empty cells have no chain of their own to compare with.
                if (!isNode(matrix.cell(row, col).NodeType))
                    continue;
                const TRevealPath path = pathFromSan(matrix, reach, row, col);
                EXPECT_TRUE(path.ReachesSan);
                ASSERT_EQ(path.Cells, backDirChain(matrix, row, col))
                    << "seed " << seed << ", row " << row << ", column " << col;
            }
        }
    }
}

// P4 still points up, at a connector since deleted; P2 and P5 were joined.
const std::vector<std::string> Square = {
    "S1 - P2 - D3", //
    "|  . .  . .",  //
    "P4 - P5 . .",  //
};

// One walk through Square: the starting cell, an optional change, and the path expected.
struct PathCase {
    const char* Name;
    int32_t row, Col;
    // Applied to the system before the walk.
    void (*change)(TMatrix&);
    // Empty when the start is an empty cell or outside the grid; a start that is cut off still
    // gives itself.
    CellWalk Cells;
    bool ReachesSan;
};

class RevealPathCases : public testing::TestWithParam<PathCase> {};

TEST_P(RevealPathCases, FollowsTheShortestChainOfLinks) {
    const PathCase& c = GetParam();
    TMatrix matrix = test::systemFromPicture(Square);
    // Gives P4 a direction that stays as it is when a row removes the connector above it.
    matrix.cell(2, 0).BackDir = dirUp;
    // Null means that the picture is walked as drawn.
    if (c.change)
        c.change(matrix);
    const TRevealPath path = pathFromSan(matrix, c.row, c.Col);
    EXPECT_EQ(cellsOf(matrix, path), c.Cells);
    EXPECT_EQ(path.ReachesSan, c.ReachesSan);
}

// Cuts S1 from P4 at (1, 0), then joins P5 to P2 through (1, 2). The first change must be applied
// before the second is worked out, since each is computed from the matrix as it stands. P4 now
// gets to S1 only by way of P5 and P2.
void rerouteP4(TMatrix& matrix) {
    applyChanges(matrix, deleteCell(matrix, 1, 0).Changes);
    applyChanges(matrix, connectNode(matrix, 2, 2).Changes);
}

// In the CutOff row, clearing (1, 0) leaves P4 and P5 linked to each other only. The path from P5
// is then P5 alone, without P4, and ReachesSan is false. Turning S1 into an SPU has the same
// effect on D3, although its links are whole.
INSTANTIATE_TEST_SUITE_P(
    Chains, RevealPathCases,
    testing::Values(
        PathCase{"DsToSan", 0, 4, nullptr, {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}, true},
        PathCase{"SanAlone", 0, 0, nullptr, {{0, 0}}, true},
        PathCase{"NodeBelow", 2, 2, nullptr, {{2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}, true},
        // A connector leads on through the end nearer the SAN.
        PathCase{"Connector", 2, 1, nullptr, {{2, 1}, {2, 0}, {1, 0}, {0, 0}}, true},
        PathCase{"EmptyCell", 1, 1, nullptr, {}, false},
        PathCase{"OutsideTheGrid", 0, 5, nullptr, {}, false},
        PathCase{"AfterTheLinkWasCutAndAnotherAdded",
                 2,
                 0,
                 rerouteP4,
                 {{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}},
                 true},
        PathCase{"CutOff", 2, 2, [](TMatrix& m) { m.cell(1, 0) = TMatrixCell{}; }, {{2, 2}}, false},
        PathCase{"NoSanNumberedOne",
                 0,
                 4,
                 [](TMatrix& m) { m.cell(0, 0).NodeType = ntSPU; },
                 {{0, 4}},
                 false},
        PathCase{"ConnectorJoiningNothing",
                 1,
                 0,
                 [](TMatrix& m) { m.cell(2, 0) = TMatrixCell{}; },
                 {{1, 0}},
                 false},
        PathCase{"ConnectorOfACutOffPair",
                 2,
                 1,
                 [](TMatrix& m) { m.cell(1, 0) = TMatrixCell{}; },
                 {{2, 1}},
                 false}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zelvorn
