/*
 * Exercises checkSystem on grids drawn as text, on regular lattices and on generated systems. A
 * picture becomes a matrix through systemFromPicture, the minimal steps to the CPU are then set in
 * its Settings, and the list checkSystem returns is compared with the expected one, entry by entry
 * and in order. The minimal steps have to be set before the call, because they decide whether a
 * CPU counts as too near. The later tests also pin hasErrors, which stays false for a list holding
 * only warnings, and require generated systems to give an empty list.
 */
#include "model/SystemCheck.h"
#include "SystemPicture.h"
#include "model/Limits.h"
#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zelvorn {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TSystemProblem and outside the unnamed one below. The generator test relies on it to print the
// first problem found.
void PrintTo(const TSystemProblem& problem, std::ostream* out) {
    *out << problem.Row << "," << problem.Col << ": " << problem.Text;
}

namespace {

using Picture = std::vector<std::string>;

// Row and column count grid cells, connectors included: in "S1 - C2 - C3" the third node is at
// 0,4.
struct Seen {
    int32_t row, col;
    TProblemKind kind;
    std::string text;
};

// The problems must be listed in the order checkSystem returns them, since the test compares the
// sequences and sorts neither.
struct CheckCase {
    const char* name;
    Picture system;
    int32_t minSteps;
    std::vector<Seen> problems;
};

class SystemCheckCases : public testing::TestWithParam<CheckCase> {};

// Both lists are flattened to strings such as "0,4 <kind> <text>", so one comparison covers
// position, kind, wording, order and count, and a failure prints readable lines.
TEST_P(SystemCheckCases, NamesEachProblemAtItsCell) {
    const CheckCase& c = GetParam();
    TMatrix matrix = test::systemFromPicture(c.system);
    matrix.Settings.MinStepsToCPU = c.minSteps;
    std::vector<std::string> seen, expected;
    for (const TSystemProblem& problem : checkSystem(matrix)) {
        seen.push_back(std::to_string(problem.Row) + "," + std::to_string(problem.Col) + " " +
                       std::to_string(int(problem.Kind)) + " " + problem.Text);
        // A problem of a node carries its number, of any other cell none.
        const TMatrixCell& cell = matrix.cell(problem.Row, problem.Col);
        EXPECT_EQ(problem.Node.has_value(), isNode(cell.NodeType)) << problem.Text;
        // These three kinds are the warnings; whatever other kind turns up must be an error. A new
        // warning kind has to be added here, or its cases fail.
        const bool warning = problem.Kind == TProblemKind::CpuTooNear ||
                             problem.Kind == TProblemKind::Loop ||
                             problem.Kind == TProblemKind::MoreLoops;
        EXPECT_EQ(problem.Severity, warning ? TProblemSeverity::Warning : TProblemSeverity::Error);
    }
    for (const Seen& problem : c.problems)
        expected.push_back(std::to_string(problem.row) + "," + std::to_string(problem.col) + " " +
                           std::to_string(int(problem.kind)) + " " + problem.text);
    EXPECT_EQ(seen, expected);
}

// Expected problems run by row, then by column, with the missing SAN before the missing CPU when
// both fall on 0,0. Many cases use 1 minimal step, which a CPU one link from the SAN already
// meets, so no distance warning mixes in. In "Loop", C4 is two links from S1 either way; the
// connector above it, at 1,2, is the one reported, and the one to its left counts as its way back.
INSTANTIATE_TEST_SUITE_P(
    Systems, SystemCheckCases,
    testing::Values(
        CheckCase{"Sound", {"S1 - P2 - C3"}, 2, {}},
        CheckCase{"CpuNearerThanTheMinimalSteps",
                  {"S1 - P2 - C3"},
                  3,
                  {{0, 4, TProblemKind::CpuTooNear,
                    "CPU 3: 2 links from SAN 1, fewer than the 3 minimal steps"}}},
        // Node 1 is no SAN: nothing is reached, and that is said once.
        CheckCase{"NoSanNumberedOne",
                  {"P2 - P1 - C3"},
                  2,
                  {{0, 2, TProblemKind::NoStartingSan, "No SAN numbered 1"}}},
        CheckCase{"EmptyGrid",
                  {". . .", ". . ."},
                  4,
                  {{0, 0, TProblemKind::NoStartingSan, "No SAN numbered 1"},
                   {0, 0, TProblemKind::NoCpu, "No CPU"}}},
        CheckCase{"NoCpu", {". . S1 - P2"}, 2, {{0, 2, TProblemKind::NoCpu, "No CPU"}}},
        CheckCase{"TwoCpus",
                  {"S1 - C2 - C3"},
                  1,
                  {{0, 4, TProblemKind::ExtraCpu, "CPU 3: a second CPU, besides CPU 2"}}},
        CheckCase{"UnreachedNodesAndLooseConnectors",
                  {"S1 - C2 . P3", ".  . .  . -", "M4 | .  . D5"},
                  1,
                  {{0, 4, TProblemKind::Unreached, "SPU 3: not linked to SAN 1"},
                   {1, 4, TProblemKind::LooseConnector, "Connector that joins no two nodes"},
                   {2, 0, TProblemKind::Unreached, "SM 4: not linked to SAN 1"},
                   {2, 1, TProblemKind::LooseConnector, "Connector that joins no two nodes"},
                   {2, 4, TProblemKind::Unreached, "DS 5: not linked to SAN 1"}}},
        // The connector no node's way back to the SAN takes closes the loop.
        CheckCase{"Loop",
                  {"S1 - P2", "|  . |", "P3 - C4"},
                  1,
                  {{1, 2, TProblemKind::Loop, "Loop through nodes 1, 2, 3 and 4"}}},
        // The shortest loop through the connector, not the round of the whole part.
        CheckCase{"ShortestLoopOfTwo",
                  {"S1 - P2 - P3", "|  . |  . |", "P4 - C5 - P6"},
                  1,
                  {{1, 2, TProblemKind::Loop, "Loop through nodes 1, 2, 4 and 5"},
                   {1, 4, TProblemKind::Loop, "Loop through nodes 2, 3, 5 and 6"}}},
        // A part the SAN does not reach has its loops too.
        CheckCase{"LoopOutOfReach",
                  {"S1 - C2 . P3 - P4", ".  . .  . |  . |", ".  . .  . P5 - P6"},
                  1,
                  {{0, 4, TProblemKind::Unreached, "SPU 3: not linked to SAN 1"},
                   {0, 6, TProblemKind::Unreached, "SPU 4: not linked to SAN 1"},
                   {1, 6, TProblemKind::Loop, "Loop through nodes 3, 4, 5 and 6"},
                   {2, 4, TProblemKind::Unreached, "SPU 5: not linked to SAN 1"},
                   {2, 6, TProblemKind::Unreached, "SPU 6: not linked to SAN 1"}}},
        CheckCase{
            "DuplicateAndOutOfRangeNumbers",
            {"S1 - C2 - D2", ".  . .  . |", ".  . P0 - P40000"},
            1,
            {{0, 4, TProblemKind::DuplicateNumber, "DS 2: number also used at 0,2"},
             {2, 2, TProblemKind::NumberOutOfRange, "SPU 0: number outside 1 to 32767"},
             {2, 4, TProblemKind::NumberOutOfRange, "SPU 40000: number outside 1 to 32767"}}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(SystemCheck, NamesACellOfNoKnownType) {
    TMatrix matrix = test::systemFromPicture({"S1 - C2 . ."});
    matrix.Settings.MinStepsToCPU = 1;
    // The cell was empty in the picture. The type's numeric value, 99, appears in the message, and
    // as the cell is no node the problem carries no node number.
    matrix.cell(0, 4).NodeType = ntPending;
    const std::vector<TSystemProblem> problems = checkSystem(matrix);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text, "Cell of unknown type 99");
    EXPECT_EQ(problems[0].Col, 4);
    EXPECT_FALSE(problems[0].Node);
    EXPECT_TRUE(hasErrors(problems));
}

// Twenty loops are named one by one, the rest counted in one line at the
// cell of the first connector not named.
TEST(SystemCheck, NamesTwentyLoopsAndCountsTheRest) {
    // A lattice has (columns - 1) * (rows - 1) loop-closing connectors: 5 * 4 = 20 are all named,
    // 7 * 3 = 21 leave one over, and 5 * 5 = 25 leave five. The last two also check the singular
    // and plural wording.
    const struct {
        int32_t columns, rows;
        std::string last; // the last line
    } cases[] = {
        {6, 5, "Loop through nodes 23, 24, 29 and 30"},
        {8, 4, "1 more connector closes a loop"},
        {6, 6, "5 more connectors close loops"},
    };
    for (const auto& c : cases) {
        TMatrix matrix = test::systemFromPicture(test::lattice(c.columns, c.rows));
        matrix.Settings.MinStepsToCPU = 1;
        const std::vector<TSystemProblem> problems = checkSystem(matrix);
        ASSERT_FALSE(problems.empty());
        const bool counted = (c.columns - 1) * (c.rows - 1) > MostLoopsNamed;
        // This has to be an ASSERT: the loop below indexes the first MostLoopsNamed entries and
        // would read past a shorter list.
        ASSERT_EQ(problems.size(), size_t(MostLoopsNamed + (counted ? 1 : 0)));
        for (int i = 0; i < MostLoopsNamed; ++i)
            EXPECT_EQ(problems[size_t(i)].Kind, TProblemKind::Loop);
        EXPECT_EQ(problems.back().Text, c.last);
        EXPECT_FALSE(hasErrors(problems));
    }
}

TEST(SystemCheck, WarningsAloneAreNoErrors) {
    TMatrix matrix = test::systemFromPicture({"S1 - C2"});
    // C2 is one link from S1, fewer than 4, which gives exactly one warning.
    matrix.Settings.MinStepsToCPU = 4;
    const std::vector<TSystemProblem> problems = checkSystem(matrix);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_FALSE(hasErrors(problems));
}

// Generation makes sound systems: across seeds, on the smallest and largest
// grids, at both ends of the minimal steps, with codes and ratings drifting.
TEST(SystemCheck, FindsNothingInGeneratedSystems) {
    // One generator serves all the runs, so anything it wrongly kept from an earlier grid could
    // show up here too.
    MatrixGenerator generator;
    for (const int32_t width : {GridSizeLimits.Min, 31, GridSizeLimits.Max}) {
        for (const int32_t height : {GridSizeLimits.Min, 24, GridSizeLimits.Max}) {
            const TLimits steps = minStepsLimits(width, height);
            for (const int32_t minSteps : {steps.Min, (steps.Min + steps.Max) / 2, steps.Max}) {
                for (uint32_t seed = 1; seed <= 20; ++seed) {
                    TMatrix matrix;
                    matrix.Settings.GridWidth = width;
                    matrix.Settings.GridHeight = height;
                    matrix.Settings.MinStepsToCPU = minSteps;
                    // Over seeds 1 to 20 the code cycles through 0 to 3 and the rating goes from 2
                    // to 40. The locks meet in all four combinations: seed 1 sets neither, 2 the
                    // code alone, 3 the rating alone, 6 both.
                    matrix.Settings.SystemCode = int32_t(seed % 4);
                    matrix.Settings.SystemRating = int32_t(seed * 2);
                    matrix.Settings.LockCode = seed % 2 == 0;
                    matrix.Settings.LockRating = seed % 3 == 0;
                    // The random seed comes from the loop values alone, so the size, steps and
                    // seed in a failure message are enough to repeat that run.
                    MersenneRandom random(seed * 7919 + uint32_t(width * height + minSteps));
                    ASSERT_TRUE(generator.run(matrix, random).ok());
                    const std::vector<TSystemProblem> problems = checkSystem(matrix);
                    // GoogleTest evaluates the streamed message only when the expectation fails,
                    // so front() is not called on an empty list.
                    EXPECT_TRUE(problems.empty())
                        << width << "x" << height << ", " << minSteps << " steps, seed " << seed
                        << ": " << testing::PrintToString(problems.front());
                }
            }
        }
    }
}

} // namespace
} // namespace zelvorn
