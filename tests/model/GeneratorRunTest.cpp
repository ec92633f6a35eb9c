/*
 * Runs the matrix generator and checks the cells, counts, state and failure reasons it leaves. A
 * scripted source fixes each draw where exact cells matter; elsewhere seeded Mersenne sources give
 * repeatable systems, checked by rules that must hold whatever was drawn. A run takes its settings
 * from the matrix, or directly when there is none, and returns either a result with attempts and
 * nodes or a failure with its reason. Several tests keep one generator and matrix through many
 * runs, so a cell left over from an earlier run shows up as a failure.
 */
#include "ScriptedRandom.h"
#include "model/GenerationLimits.h"
#include "model/MatrixGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace zelvorn {
namespace {

// A type of its own, so that the catch below takes only the deliberate stop; any other exception
// still fails the test.
struct StopAtProgress {};

TEST(GeneratorRun, LaysTheFixedStartThenGrowsTheSpuByCoins) {
    TMatrix matrix;
    matrix.Settings.GridWidth = 10;
    matrix.Settings.GridHeight = 10;
    matrix.Settings.MinStepsToCPU = 5;
    // SAN: ICE die and two dice, ICE rating two dice; SPU (locked) draws nothing;
    // then the SPU's coins for right, down, left (up is its BackDir).
    test::ScriptedRandom random{0, 0, 0, 2, 3, /*coins*/ 1, 0, 1};
    MatrixGenerator generator;
    bool reached = false;
    try {
        // Throwing from the progress callback leaves run at its first progress point, so the
        // matrix keeps the fixed start and the SPU's freshly grown neighbours before a pending
        // cell becomes a node.
        generator.run(matrix, random, [&] {
            reached = true;
            throw StopAtProgress{};
        });
    } catch (const StopAtProgress&) {
    }
    ASSERT_TRUE(reached);
    // The bounds asked for prove the order of the draws: five dice for the SAN, then three coins.
    // The coins follow the dice directly, so the locked SPU drew nothing in between.
    EXPECT_EQ(random.asked(), (std::vector<int32_t>{6, 6, 6, 6, 6, 2, 2, 2}));

    const TMatrixCell& san = matrix.cell(2, 4);
    EXPECT_EQ(san.NodeType, ntSAN);
    EXPECT_EQ(san.NodeNumber, 1);
    EXPECT_EQ(san.IceType, 0) << "a Blue SAN has no ICE";
    // The scripted draws 2 and 3 stand for the die faces 3 and 4, and the rating adds one to their
    // sum, giving 8. It is rolled even though this SAN has no ICE.
    EXPECT_EQ(san.IceRating, 3 + 4 + 1);
    EXPECT_EQ(matrix.cell(3, 4).NodeType, ntVertConnector);
    EXPECT_EQ(matrix.cell(3, 4).NodeNumber, -1);
    const TMatrixCell& spu = matrix.cell(4, 4);
    EXPECT_EQ(spu.NodeType, ntSPU);
    EXPECT_EQ(spu.NodeNumber, 2);
    EXPECT_EQ(spu.BackDir, dirUp);
    EXPECT_EQ(spu.IceRating, 0);
    EXPECT_EQ(spu.SecurityRating, 4);
    // The first coin, 1, grows to the right: a connector beside the SPU and a pending cell two
    // columns away. The pending cell already knows its parent's type and points back to it, here
    // to the left.
    EXPECT_EQ(matrix.cell(4, 5).NodeType, ntHorzConnector);
    EXPECT_EQ(matrix.cell(4, 6).NodeType, ntPending);
    EXPECT_EQ(matrix.cell(4, 6).ParentType, ntSPU);
    EXPECT_EQ(matrix.cell(4, 6).BackDir, dirLeft);
    EXPECT_EQ(matrix.cell(5, 4).NodeType, ntEmpty) << "the coin for down came up false";
    EXPECT_EQ(matrix.cell(4, 3).NodeType, ntHorzConnector);
    EXPECT_EQ(matrix.cell(4, 2).ParentType, ntSPU);
    EXPECT_EQ(matrix.cell(4, 2).BackDir, dirRight);
    // The SAN grows nothing of its own, so the connector cell and the node position above it stay
    // empty.
    EXPECT_EQ(matrix.cell(1, 4).NodeType, ntEmpty);
    EXPECT_EQ(matrix.cell(0, 4).NodeType, ntEmpty);
}

// Steps from the SAN numbered 1, following BackDir two cells at a time.
int stepsToSan(const TMatrix& m, int row, int col) {
    int steps = 0;
    // Nodes lie two cells apart with a connector between them, so each move skips the connector.
    // From the SPU at (4, 4), BackDir dirUp leads to (2, 4), which holds number 1, and the result
    // is 1.
    while (m.cell(row, col).NodeNumber != 1) {
        switch (m.cell(row, col).BackDir) {
        case dirUp: row -= 2; break;
        case dirRight: col += 2; break;
        case dirDown: row += 2; break;
        case dirLeft: col -= 2; break;
        // The -1 lies below every minimum used in this file, so the caller's comparison fails as
        // well.
        default: ADD_FAILURE() << "broken chain at " << row << "," << col; return -1;
        }
        ++steps;
    }
    return steps;
}

} // namespace

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, which does not look into an unnamed namespace nested in the type's own.
void PrintTo(const TSettings& s, std::ostream* os) {
    *os << s.GridWidth << "x" << s.GridHeight << " steps " << s.MinStepsToCPU << " code "
        << s.SystemCode << " rating " << s.SystemRating << (s.LockCode ? " lockcode" : "")
        << (s.LockRating ? " lockrating" : "");
}

namespace {

class GeneratedSystem : public ::testing::TestWithParam<TSettings> {};

TEST_P(GeneratedSystem, HoldsOneCpuFarEnoughAndGaplessNumbers) {
    // Generator and matrix live through all sixty seeds, so every run after the first must also
    // remove the system before it.
    MatrixGenerator generator;
    TMatrix matrix;
    matrix.Settings = GetParam();
    const TSettings& s = matrix.Settings;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        MersenneRandom random(seed);
        const TGeneration result = generator.run(matrix, random);
        ASSERT_TRUE(result.ok());
        int cpus = 0;
        std::set<int> numbers;
        for (int row = 0; row < s.GridHeight; ++row) {
            for (int col = 0; col < s.GridWidth; ++col) {
                const TMatrixCell& cell = matrix.cell(row, col);
                ASSERT_NE(cell.NodeType, ntPending) << "seed " << seed;
                if (isNode(cell.NodeType)) {
                    // The SAN stands on an even row and column and growth moves two cells at a
                    // time, so a node never leaves the even cells. Odd cells are left for
                    // connectors.
                    ASSERT_TRUE(row % 2 == 0 && col % 2 == 0) << "nodes stand on even cells";
                    ASSERT_TRUE(numbers.insert(cell.NodeNumber).second) << "numbers are unique";
                    ASSERT_NE(cell.IceType, 5) << "generation never gives Gray Acid";
                    // A locked code must equal the system's exactly; an unlocked one may differ by
                    // one at most. With system code 3, a node may hold 2 but not 1. The rating
                    // follows the same rule.
                    const int codeDrift = std::abs(cell.SecurityCode - s.SystemCode);
                    ASSERT_LE(codeDrift, s.LockCode ? 0 : 1);
                    const int ratingDrift = std::abs(cell.SecurityRating - s.SystemRating);
                    ASSERT_LE(ratingDrift, s.LockRating ? 0 : 1);
                    if (cell.NodeType == ntCPU) {
                        ++cpus;
                        ASSERT_GE(stepsToSan(matrix, row, col), s.MinStepsToCPU) << "seed " << seed;
                    }
                    if (cell.NodeType == ntDS && cell.SecurityCode != scBlue) {
                        ASSERT_TRUE(cell.FileCount >= 1 && cell.FileCount <= 6);
                    } else {
                        ASSERT_EQ(cell.FileCount, 0);
                    }
                    // Every node but the fixed start was grown from an SPU, CPU or DS.
                    if (cell.NodeNumber > 2) {
                        ASSERT_TRUE(cell.ParentType >= ntSPU && cell.ParentType <= ntDS);
                        ASSERT_NE(cell.BackDir, dirNone);
                    }
                } else if (cell.NodeType == ntVertConnector || cell.NodeType == ntHorzConnector) {
                    ASSERT_EQ(cell.NodeNumber, -1);
                } else {
                    ASSERT_EQ(cell.NodeType, ntEmpty);
                    ASSERT_TRUE(cell.isEmpty());
                }
            }
        }
        ASSERT_EQ(cpus, 1) << "seed " << seed;
        // Unique numbers, as many as there are nodes, with 1 the lowest and the node count the
        // highest, leave no room for a gap.
        ASSERT_EQ(int(numbers.size()), result->Nodes);
        ASSERT_EQ(*numbers.begin(), 1);
        ASSERT_EQ(*numbers.rbegin(), result->Nodes) << "numbers run without gaps";
        // Records run row by row without padding, so a 10 x 10 grid uses records 0 to 99 and the
        // rest must be empty.
        for (int i = s.GridWidth * s.GridHeight; i < CellCount; ++i)
            ASSERT_TRUE(matrix.CellList[i].isEmpty()) << "records outside the grid stay empty";
    }
}

// The four settings cover each combination of the two locks, and a wide grid that would show rows
// and columns being swapped.
INSTANTIATE_TEST_SUITE_P(Settings, GeneratedSystem,
                         ::testing::Values(TSettings{30, 30, 15, 0, 4, true, true},
                                           TSettings{10, 10, 4, 3, 12, false, false},
                                           TSettings{40, 20, 15, 1, 1, false, true},
                                           TSettings{99, 99, 49, 2, 6, true, false}));

TEST(GeneratorRun, ThrowsAwayAttemptsWithoutCpuAndLeavesOnlyTheLastOne) {
    // 10 x 10 with the largest allowed minimum needs many attempts: every attempt
    // must start from an empty grid, or stale cells would block growth.
    MatrixGenerator generator;
    TMatrix matrix;
    matrix.Settings = TSettings{10, 10, 5, 1, 4, true, true};
    matrix.CellList[9999].NodeType = ntDS; // outside the grid: cleared by the run
    int64_t most = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        MersenneRandom random(seed);
        const TGeneration result = generator.run(matrix, random);
        ASSERT_TRUE(result.ok());
        most = std::max(most, result->Attempts);
        // Numbers start at 1 and only the last attempt counts, so a system of 40 nodes must leave
        // 41 as the next number.
        EXPECT_EQ(generator.state().NextNodeNumber - 1, result->Nodes);
    }
    // At least one seed must have needed a second attempt, or the test would say nothing about
    // clearing between attempts.
    EXPECT_GT(most, 1);
    EXPECT_TRUE(matrix.CellList[9999].isEmpty());
}

TEST(GeneratorRun, ProgressPointChangesNothingButIsReachedOncePerStep) {
    MatrixGenerator generator;
    TMatrix a;
    TMatrix b;
    MersenneRandom ra(77);
    MersenneRandom rb(77);
    int steps = 0;
    const TGenerationResult withProgress = *generator.run(a, ra, [&] { ++steps; });
    const TGenerationResult without = *generator.run(b, rb);
    EXPECT_TRUE(a.CellList == b.CellList);
    EXPECT_EQ(withProgress.Attempts, without.Attempts);
    // Discarded attempts reach the progress point too, so the count is exact only when the first
    // attempt succeeds: 40 nodes then give 38 steps. Otherwise the steps of all attempts add up to
    // more.
    if (withProgress.Attempts == 1)
        EXPECT_EQ(steps, withProgress.Nodes - 2) << "one step per node beyond the fixed start";
    else
        EXPECT_GT(steps, withProgress.Nodes - 2);
}

TEST(GeneratorRun, WithoutAMatrixMakesTheSameDrawsAndCountsAndLeavesTheNextFillSound) {
    // One generator takes turns between runs into a matrix and runs without one;
    // another fills its matrix every time. Draws, counts and state must agree,
    // and after the last run both matrices must hold the same system.
    const std::vector<TSettings> settings = {TSettings{30, 30, 15, 0, 4, true, true},
                                             TSettings{10, 99, 27, 2, 6, false, false},
                                             TSettings{10, 10, 25, 0, 4, true, true}};
    MatrixGenerator turns;
    MatrixGenerator filling;
    TMatrix turnsMatrix;
    TMatrix fillingMatrix;
    for (uint32_t seed = 40; seed < 52; ++seed) {
        // Three settings against odd and even seeds make six pairings, so twelve seeds run each
        // setting twice with a matrix and twice without.
        const TSettings& s = settings[seed % settings.size()];
        turnsMatrix.Settings = fillingMatrix.Settings = s;
        MersenneRandom a(seed);
        MersenneRandom b(seed);
        const TGeneration counted = seed % 2 ? turns.run(s, a) : turns.run(turnsMatrix, a);
        const TGeneration filled = filling.run(fillingMatrix, b);
        ASSERT_EQ(counted.ok(), filled.ok()) << seed;
        EXPECT_EQ(attemptsOf(counted), attemptsOf(filled)) << seed;
        // Nodes exists only in a successful result, while attemptsOf reads the count from a
        // success or a failure alike.
        if (filled.ok()) {
            EXPECT_EQ(counted->Nodes, filled->Nodes) << seed;
        }
        EXPECT_TRUE(a == b) << "the same number of draws, seed " << seed;
        // The third setting asks for 25 steps where 24 are possible and is refused at once; the
        // state after such a refusal is not compared.
        if (filled.ok() || filled.why().Why != TGenerationFailure::Reason::Impossible) {
            EXPECT_TRUE(turns.state() == filling.state()) << seed;
        }
    }
    // The loop ends on seed 51, a run without a matrix, so turnsMatrix still holds the system of
    // an older run. This last fill must clear those cells although the generator has worked on
    // another system since.
    MersenneRandom a(52);
    MersenneRandom b(52);
    turnsMatrix.Settings = fillingMatrix.Settings = settings[0];
    turns.run(turnsMatrix, a);
    filling.run(fillingMatrix, b);
    EXPECT_TRUE(turnsMatrix.CellList == fillingMatrix.CellList);
    EXPECT_EQ(turnsMatrix.Cursor.CurIndex, fillingMatrix.Cursor.CurIndex);
}

TEST(GeneratorRun, RefusesAtOnceWhenNoChainCanReachTheMinimum) {
    MatrixGenerator generator;
    TMatrix matrix;
    matrix.Settings = TSettings{10, 10, 25, 0, 4, true, true}; // 25 node positions: 24 steps at most
    // A marker in the old system: the refusal must come before any clearing, or this node would be
    // gone.
    matrix.cell(0, 0).NodeType = ntDS;
    MersenneRandom random(1);
    const TGeneration result = generator.run(matrix, random);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.why().Why, TGenerationFailure::Reason::Impossible);
    EXPECT_EQ(result.why().Attempts, 0);
    EXPECT_EQ(matrix.cell(0, 0).NodeType, ntDS) << "the current system stays";
    EXPECT_NE(failureMessage(result.why(), matrix.Settings).find("Minimal steps to CPU:"),
              std::string::npos);
}

TEST(GeneratorRun, GivesUpAfterTheAttemptBoundWithAnEmptyGrid) {
    MatrixGenerator generator;
    TMatrix matrix;
    // 24 equals the longest chain, so the check at the start lets it pass, but the chain would
    // have to visit all 25 node positions.
    matrix.Settings = TSettings{10, 10, 24, 0, 4, true, true}; // possible on paper only
    MersenneRandom random(3);
    const TGeneration result = generator.run(matrix, random);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.why().Why, TGenerationFailure::Reason::GaveUp);
    EXPECT_EQ(result.why().Attempts, MaxGenerationAttempts);
    // Unlike a refusal, giving up comes after the old system was cleared, and the last failed
    // attempt must not remain either.
    for (int i = 0; i < CellCount; ++i)
        ASSERT_TRUE(matrix.CellList[i].isEmpty());
    EXPECT_NE(failureMessage(result.why(), matrix.Settings).find("200000 attempts"),
              std::string::npos);
}

TEST(GeneratorRun, CompletionMessageCountsAttemptsAndNodes) {
    EXPECT_EQ(completionMessage({1, 40}), "Hecho en: 1 cantidad de nodos: 40");
    // The counts are written without group separators: 1234, not 1,234.
    EXPECT_EQ(completionMessage({1234, 7}), "Hecho en: 1234 cantidad de nodos: 7");
}

TEST(GenerationLimits, LongestChainByGridSize) {
    // Nodes use every second row and column, rounded up, and the first node costs no step: 10 x 10
    // gives 5 * 5 - 1 = 24, and a width of 31 gives 16 columns.
    EXPECT_EQ(longestPossibleChain(TSettings{10, 10}), 24);
    EXPECT_EQ(longestPossibleChain(TSettings{99, 99}), 50 * 50 - 1);
    EXPECT_EQ(longestPossibleChain(TSettings{31, 10}), 16 * 5 - 1);
}

} // namespace
} // namespace zelvorn
