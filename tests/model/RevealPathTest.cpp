#include "model/RevealPath.h"
#include "HandMadeMatrix.h"
#include "files/MatrixFile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zelvorn {
namespace {

const char* const GeneratedSample = ZELVORN_TEST_DATA_DIR "/generated-30x30-seed3.mat";

// Every node of a generated system leads back to the SAN numbered 1, alternating
// node and connector, each step two cells from the last.
TEST(RevealPath, EveryNodeOfAGeneratedSystemReachesTheStartingSan) {
    TMatrixFileReader reader;
    const std::unique_ptr<TMatrix> matrix = reader.read(QString::fromLatin1(GeneratedSample));
    ASSERT_TRUE(matrix) << reader.errorString().toStdString();
    int nodes = 0;
    for (int32_t row = 0; row < matrix->GridHeight(); ++row) {
        for (int32_t col = 0; col < matrix->GridWidth(); ++col) {
            if (!isNode(matrix->cell(row, col).NodeType))
                continue;
            ++nodes;
            const TRevealPath path = pathFromSan(*matrix, row, col);
            ASSERT_TRUE(path.ReachesSan) << "row " << row << ", column " << col;
            ASSERT_EQ(path.Cells.size() % 2, 1u);
            EXPECT_EQ(path.Cells.front(), matrix->indexOf(row, col));
            EXPECT_EQ(matrix->CellList[path.Cells.back()].NodeNumber, 1);
            for (size_t i = 0; i < path.Cells.size(); ++i) {
                const int32_t type = matrix->CellList[path.Cells[i]].NodeType;
                EXPECT_EQ(isNode(type), i % 2 == 0) << "cell " << i << " of the path";
            }
        }
    }
    EXPECT_GT(nodes, 10);
}

// A SAN at (2, 4), a connector, an SPU at (4, 4) and a DS at (4, 6) joined to
// it by a horizontal connector: the fixed start of a generated system.
test::HandMadeMatrix smallSystem() {
    test::HandMadeMatrix made(10, 10);
    made.node(2, 4, ntSAN, 1);
    made.vertical(3, 4);
    made.node(4, 4, ntSPU, 2).BackDir = dirUp;
    made.horizontal(4, 5);
    made.node(4, 6, ntDS, 3).BackDir = dirLeft;
    return made;
}

struct PathCase {
    const char* name;
    int32_t row, col;
    // Applied to the small system before the walk.
    void (*damage)(TMatrix&);
    std::vector<std::pair<int, int>> cells; // (row, col) in walking order
    bool reachesSan;
};

class RevealPathCases : public testing::TestWithParam<PathCase> {};

TEST_P(RevealPathCases, WalksAsFarAsTheLinksLead) {
    const PathCase& c = GetParam();
    test::HandMadeMatrix made = smallSystem();
    if (c.damage)
        c.damage(made.matrix());
    const TRevealPath path = pathFromSan(made, c.row, c.col);
    std::vector<std::pair<int, int>> cells;
    for (const int index : path.Cells)
        cells.emplace_back(index / 10, index % 10);
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(path.ReachesSan, c.reachesSan);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, RevealPathCases,
    testing::Values(
        PathCase{"DsToSan", 4, 6, nullptr, {{4, 6}, {4, 5}, {4, 4}, {3, 4}, {2, 4}}, true},
        PathCase{"SanAlone", 2, 4, nullptr, {{2, 4}}, true},
        // A connector leads on through the node on the SAN side, not the other.
        PathCase{"Connector", 4, 5, nullptr, {{4, 5}, {4, 4}, {3, 4}, {2, 4}}, true},
        PathCase{"EmptyCell", 0, 0, nullptr, {}, false},
        PathCase{"OutsideTheGrid", 4, 10, nullptr, {}, false},
        PathCase{"RootIsNoSan",
                 4,
                 6,
                 [](TMatrix& m) { m.cell(2, 4).NodeType = ntSPU; },
                 {{4, 6}, {4, 5}, {4, 4}, {3, 4}, {2, 4}},
                 false},
        PathCase{"LinkToAnEmptyCell",
                 4,
                 6,
                 [](TMatrix& m) { m.cell(2, 4) = TMatrixCell{}; },
                 {{4, 6}, {4, 5}, {4, 4}, {3, 4}},
                 false},
        PathCase{"LinkOutOfTheGrid",
                 4,
                 6,
                 [](TMatrix& m) { m.cell(2, 4).BackDir = dirUp; },
                 {{4, 6}, {4, 5}, {4, 4}, {3, 4}, {2, 4}},
                 false},
        PathCase{"DirectionNoneHas",
                 4,
                 6,
                 [](TMatrix& m) { m.cell(4, 4).BackDir = 7; },
                 {{4, 6}, {4, 5}, {4, 4}},
                 false},
        // The SPU points back at the DS that points at it.
        PathCase{"Circle",
                 4,
                 6,
                 [](TMatrix& m) { m.cell(4, 4).BackDir = dirRight; },
                 {{4, 6}, {4, 5}, {4, 4}, {4, 5}},
                 false},
        // The missing connector is skipped; the links still lead home.
        PathCase{"ConnectorEditedAway",
                 4,
                 6,
                 [](TMatrix& m) { m.cell(4, 5) = TMatrixCell{}; },
                 {{4, 6}, {4, 4}, {3, 4}, {2, 4}},
                 true},
        PathCase{"ConnectorLinkingNothing",
                 3,
                 4,
                 [](TMatrix& m) { m.cell(4, 4).BackDir = dirRight; },
                 {{3, 4}},
                 false}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zelvorn
