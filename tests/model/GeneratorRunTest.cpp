#include "model/MatrixGenerator.h"
#include "model/GenerationLimits.h"

#include <gtest/gtest.h>

namespace zelvorn {
namespace {

TEST(GeneratorRun, Placeholder) {
    TMatrix matrix;
    TMersenneRandom random(1);
    TMatrixGenerator generator;
    EXPECT_EQ(generator.Run(matrix, random).Status, TGenerationStatus::Done);
}

} // namespace
} // namespace zelvorn
