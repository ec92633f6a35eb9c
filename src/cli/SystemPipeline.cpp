#include "SystemPipeline.h"

#include "GenerateBatch.h"
#include "files/MatrixFile.h"
#include "model/RandomSource.h"

#include <algorithm>

namespace zelvorn::cli {

namespace {

TPreparedSystem prepareSystem(const TGenerateOptions& options, uint32_t seed, TSystemMaker& maker) {
    TPreparedSystem system;
    system.Seed = seed;
    TMatrix& matrix = maker.Matrix;
    matrix.Settings = options.Settings;
    TMersenneRandom random(seed);
    system.Result = maker.Generator.run(matrix, random);
    if (system.Result.Status != TGenerationStatus::Done)
        return system;
    const TSystemFiles files = filesOfSystem(options, seed);
    if (!files.Mat.isEmpty()) {
        TMatrixFileWriter writer;
        system.Mat = writer.encode(matrix);
        system.MatRefusal = writer.errorString();
    }
    if (!files.Ltg.isEmpty()) {
        system.Ltg = ltgText(matrix, [&](TLtgWarning warning, int32_t nodeNumber) {
            system.LtgWarnings.emplace_back(warning, nodeNumber);
        });
    }
    return system;
}

} // namespace

TSystemPipeline::TSystemPipeline(const TGenerateOptions& options, uint32_t firstSeed, int jobs)
    : TOrderedPipeline(options.Count, std::max(1, jobs),
                       [options, firstSeed](int index, TSystemMaker& maker) {
                           return prepareSystem(options, firstSeed + uint32_t(index), maker);
                       }) {}

} // namespace zelvorn::cli
