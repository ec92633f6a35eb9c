#include "LiteralGenerator.h"
#include "model/MatrixGenerator.h"

#include <gtest/gtest.h>

#include <utility>

namespace zelvorn {
namespace {

// The real generator against the plain transcription: same cells, attempts,
// node count, cursor, state and draws, over many seeds and settings, by each
// road into the generator: a source behind the virtual interface, the concrete
// Mersenne source it draws from without virtual calls, and a run with a
// progress point, which writes the records at every step.
struct DiffCase {
    TSettings Settings;
    uint32_t FirstSeed;
    int Seeds;
};

void PrintTo(const DiffCase& c, std::ostream* os) {
    const TSettings& s = c.Settings;
    *os << s.GridWidth << "x" << s.GridHeight << "_steps" << s.MinStepsToCPU << "_code"
        << s.SystemCode << "_rating" << s.SystemRating << "_seeds" << c.FirstSeed << "+" << c.Seeds;
}

class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(uint32_t seed) : m_inner(seed) {}
    int32_t Random(int32_t n) override {
        ++draws;
        return m_inner.Random(n);
    }
    void reseed(uint32_t seed) override { m_inner.reseed(seed); }
    const MersenneRandom& inner() const { return m_inner; }
    int64_t draws = 0;

private:
    MersenneRandom m_inner;
};

struct RunOutcome {
    TGenerationResult Result;
    TGenerationState State;
    TCellCursor Cursor;
};

void expectSameSystem(const RunOutcome& fast, const TMatrix& fastMatrix, const RunOutcome& literal,
                      const TMatrix& literalMatrix) {
    EXPECT_EQ(fast.Result.Attempts, literal.Result.Attempts);
    EXPECT_EQ(fast.Result.Nodes, literal.Result.Nodes);
    EXPECT_EQ(fast.State, literal.State);
    EXPECT_EQ(fast.Cursor, literal.Cursor);
    EXPECT_TRUE(fastMatrix.CellList == literalMatrix.CellList);
}

class GeneratorDifferential : public ::testing::TestWithParam<DiffCase> {};

TEST_P(GeneratorDifferential, GivesTheSameSystemAsThePlainTranscription) {
    const DiffCase& param = GetParam();
    reference::LiteralGenerator literal;
    MatrixGenerator throughInterface;
    MatrixGenerator throughMersenne;
    MatrixGenerator withProgress;
    TMatrix literalMatrix;
    TMatrix a;
    TMatrix b;
    TMatrix c;
    literalMatrix.Settings = a.Settings = b.Settings = c.Settings = param.Settings;
    for (uint32_t seed = param.FirstSeed; seed < param.FirstSeed + uint32_t(param.Seeds); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CountingRandom literalSource(seed);
        const RunOutcome expected{literal.run(literalMatrix, literalSource), literal.state(),
                                  literalMatrix.Cursor};

        CountingRandom counting(seed);
        const TGenerationResult viaInterface = *throughInterface.run(a, counting);
        expectSameSystem({viaInterface, throughInterface.state(), a.Cursor}, a, expected,
                         literalMatrix);
        EXPECT_EQ(counting.draws, literalSource.draws);

        MersenneRandom mersenne(seed);
        const TGenerationResult viaMersenne = *throughMersenne.run(b, mersenne);
        expectSameSystem({viaMersenne, throughMersenne.state(), b.Cursor}, b, expected,
                         literalMatrix);
        EXPECT_TRUE(mersenne == literalSource.inner()) << "a different number of draws";

        MersenneRandom progressSource(seed);
        int64_t steps = 0;
        const TGenerationResult viaProgress =
            *withProgress.run(c, progressSource, [&] { ++steps; });
        expectSameSystem({viaProgress, withProgress.state(), c.Cursor}, c, expected,
                         literalMatrix);
        EXPECT_TRUE(progressSource == literalSource.inner()) << "a different number of draws";
        EXPECT_GE(steps, viaProgress.Nodes - 2);
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
}

TSettings make(int w, int h, int steps, int code, int rating, bool lockCode, bool lockRating) {
    return TSettings{w, h, steps, code, rating, lockCode, lockRating};
}

INSTANTIATE_TEST_SUITE_P(
    SeedsAndSettings, GeneratorDifferential,
    ::testing::Values(DiffCase{make(30, 30, 15, 0, 4, true, true), 1, 400},
                      DiffCase{make(30, 30, 15, 2, 6, false, false), 1000, 400},
                      DiffCase{make(10, 10, 5, 3, 12, false, false), 2000, 800},
                      DiffCase{make(10, 99, 27, 1, 1, false, true), 3000, 12},
                      DiffCase{make(99, 10, 27, 3, 9, true, false), 4000, 12},
                      DiffCase{make(99, 99, 49, 2, 4, false, false), 5000, 6},
                      DiffCase{make(99, 99, 49, 0, 4, true, true), 5000, 3},
                      DiffCase{make(99, 98, 4, 3, 1, false, false), 9000, 40},
                      DiffCase{make(31, 17, 4, 1, 3, false, false), 6000, 400},
                      DiffCase{make(11, 13, 6, 2, 12, false, false), 6500, 400},
                      // Values only a damaged file brings: codes and ratings outside their ranges.
                      DiffCase{make(20, 20, 10, 7, 40, false, false), 7000, 100},
                      DiffCase{make(20, 20, -3, -2, -1, false, false), 8000, 100}));

// One generator and one matrix through runs of changing sizes, with the list
// touched between runs the ways the program touches it: each run must leave
// exactly the plain transcription's cells, however little it clears.
TEST(GeneratorDifferential, ClearsWhatEarlierRunsAndOthersLeft) {
    enum class TouchKind {
        Nothing,
        EditInside,
        EditOutsideGrid,
        Assign,
        MoveIn,
        AssignNew,
        ClearAll
    };
    struct Step {
        TSettings Settings;
        TouchKind Touch;
    };
    const std::vector<Step> steps = {
        {make(30, 30, 15, 2, 6, false, false), TouchKind::Nothing},
        {make(30, 30, 15, 2, 6, false, false), TouchKind::Nothing},
        {make(99, 99, 20, 3, 9, false, false), TouchKind::Nothing},
        {make(10, 10, 5, 1, 4, true, true), TouchKind::Nothing},
        {make(10, 10, 5, 1, 4, true, true), TouchKind::EditInside},
        {make(12, 40, 10, 3, 3, false, true), TouchKind::EditOutsideGrid},
        {make(12, 40, 10, 3, 3, false, true), TouchKind::Assign},
        {make(12, 40, 10, 3, 3, false, true), TouchKind::MoveIn},
        {make(30, 30, 15, 1, 5, false, false), TouchKind::AssignNew},
        {make(40, 12, 10, 2, 8, true, false), TouchKind::ClearAll},
        {make(40, 12, 10, 2, 8, true, false), TouchKind::Nothing},
    };
    MatrixGenerator generator;
    reference::LiteralGenerator literal;
    TMatrix fast;
    TMatrix plain;
    uint32_t seed = 100;
    for (const Step& step : steps) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        switch (step.Touch) {
        case TouchKind::Nothing:
            break;
        case TouchKind::EditInside: // the Cell Properties dialog on an empty cell
            fast.CellList[fast.indexOf(0, 0)].Message.assign("Edited");
            break;
        case TouchKind::EditOutsideGrid: // a record no grid of the next run reaches
            fast.CellList[CellCount - 1].NodeType = ntDS;
            break;
        case TouchKind::Assign: { // a system read from a file replaces the list
            TMatrix loaded;
            loaded.CellList[5].NodeType = ntSM;
            loaded.CellList[7000].FileCount = 3;
            fast.CellList = loaded.CellList;
            break;
        }
        case TouchKind::MoveIn: { // an undo step puts a kept system back
            TMatrix kept;
            kept.CellList[9].NodeType = ntIOP;
            kept.CellList[9999].Message.assign("Kept");
            fast.CellList = std::move(kept.CellList);
            break;
        }
        case TouchKind::AssignNew: // a list that holds nothing yet
            fast.CellList = TMatrix().CellList;
            break;
        case TouchKind::ClearAll: // the Preferences command
            fast.CellList.ClearCells();
            break;
        }
        fast.Settings = plain.Settings = step.Settings;
        MersenneRandom a(seed);
        MersenneRandom b(seed);
        const TGenerationResult fr = *generator.run(fast, a);
        const TGenerationResult lr = literal.run(plain, b);
        ASSERT_EQ(fr.Attempts, lr.Attempts);
        ASSERT_EQ(fast.Cursor, plain.Cursor);
        ASSERT_TRUE(fast.CellList == plain.CellList);
        ++seed;
    }
}

// At every progress point the window draws the records as they stand, so
// they must show the plain transcription's cells at that same step: nodes,
// connectors and pending cells of the attempt under way, nothing of earlier ones.
TEST(GeneratorDifferential, ProgressPointsShowTheSameCellsStepByStep) {
    for (const TSettings& settings :
         {make(10, 10, 5, 3, 12, false, false), make(13, 11, 4, 2, 2, false, true)}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            const int cells = settings.GridWidth * settings.GridHeight;
            auto gridOf = [cells](const TMatrix& m) {
                std::vector<TMatrixCell> grid;
                for (int i = 0; i < cells; ++i)
                    grid.push_back(m.CellList[i]);
                return grid;
            };
            std::vector<std::vector<TMatrixCell>> expected;
            reference::LiteralGenerator literal;
            TMatrix plain;
            plain.Settings = settings;
            MersenneRandom b(seed);
            literal.run(plain, b, [&] { expected.push_back(gridOf(plain)); });

            MatrixGenerator generator;
            TMatrix fast;
            fast.Settings = settings;
            MersenneRandom a(seed);
            size_t step = 0;
            generator.run(fast, a, [&] {
                ASSERT_LT(step, expected.size());
                ASSERT_TRUE(gridOf(fast) == expected[step]) << "step " << step;
                ++step;
            });
            ASSERT_EQ(step, expected.size());
        }
    }
}

} // namespace
} // namespace zelvorn
