#include "LiteralGenerator.h"
#include "model/MatrixGenerator.h"

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

// The real generator against the plain transcription: same cells, attempts,
// node count, cursor and number of draws, over many seeds and settings.
struct DiffCase {
    TSettings settings;
    uint32_t firstSeed;
    int seeds;
};

void PrintTo(const DiffCase& c, std::ostream* os) {
    const TSettings& s = c.settings;
    *os << s.GridWidth << "x" << s.GridHeight << "_steps" << s.MinStepsToCPU << "_seeds"
        << c.firstSeed << "+" << c.seeds;
}

class CountingRandom final : public TRandomSource {
public:
    explicit CountingRandom(uint32_t seed) : m_inner(seed) {}
    int32_t Random(int32_t n) override {
        ++draws;
        return m_inner.Random(n);
    }
    void Seed(uint32_t seed) override { m_inner.Seed(seed); }
    int64_t draws = 0;

private:
    TMersenneRandom m_inner;
};

class GeneratorDifferential : public ::testing::TestWithParam<DiffCase> {};

TEST_P(GeneratorDifferential, GivesTheSameSystemAsThePlainTranscription) {
    const DiffCase& param = GetParam();
    TMatrixGenerator fast;
    reference::TLiteralGenerator literal;
    TMatrix a;
    TMatrix b;
    a.Settings = b.Settings = param.settings;
    for (uint32_t seed = param.firstSeed; seed < param.firstSeed + uint32_t(param.seeds); ++seed) {
        CountingRandom ra(seed);
        CountingRandom rb(seed);
        const TGenerationResult fr = fast.Run(a, ra);
        const TGenerationResult lr = literal.Run(b, rb);
        ASSERT_EQ(fr.Status, TGenerationStatus::Done);
        ASSERT_EQ(fr.Attempts, lr.Attempts) << "seed " << seed;
        ASSERT_EQ(fr.Nodes, lr.Nodes) << "seed " << seed;
        ASSERT_EQ(ra.draws, rb.draws) << "seed " << seed;
        ASSERT_EQ(fast.State(), literal.State()) << "seed " << seed;
        ASSERT_EQ(a.Cursor.CurRow, b.Cursor.CurRow) << "seed " << seed;
        ASSERT_EQ(a.Cursor.CurCol, b.Cursor.CurCol) << "seed " << seed;
        ASSERT_TRUE(a.CellList == b.CellList) << "seed " << seed;
    }
}

TSettings Make(int w, int h, int steps, int code, int rating, bool lockCode, bool lockRating) {
    return TSettings{w, h, steps, code, rating, lockCode, lockRating};
}

INSTANTIATE_TEST_SUITE_P(
    SeedsAndSettings, GeneratorDifferential,
    ::testing::Values(DiffCase{Make(30, 30, 15, 0, 4, true, true), 1, 400},
                      DiffCase{Make(30, 30, 15, 2, 6, false, false), 1000, 400},
                      DiffCase{Make(10, 10, 5, 3, 12, false, false), 2000, 800},
                      DiffCase{Make(10, 99, 27, 1, 1, false, true), 3000, 12},
                      DiffCase{Make(99, 10, 27, 3, 9, true, false), 4000, 12},
                      DiffCase{Make(99, 99, 49, 2, 4, false, false), 5000, 6},
                      DiffCase{Make(31, 17, 4, 1, 3, false, false), 6000, 400},
                      // Values only a damaged file brings: codes and ratings outside their ranges.
                      DiffCase{Make(20, 20, 10, 7, 40, false, false), 7000, 100},
                      DiffCase{Make(20, 20, -3, -2, -1, false, false), 8000, 100}));

} // namespace
} // namespace zelvorn
