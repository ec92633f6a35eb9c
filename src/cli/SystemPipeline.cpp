/*
 * Makes each system of a batch from its seed and, when the batch saves files, encodes it in memory
 * on the thread that made it. Failures travel inside the PreparedSystem for the taker to handle.
 */
#include "SystemPipeline.h"

#include "GenerateBatch.h"
#include "files/MatrixFile.h"
#include "model/RandomSource.h"

namespace zelvorn::cli {

namespace {

PreparedSystem prepareSystem(const GenerateOptions& options, uint32_t seed, SystemMaker& maker) {
    PreparedSystem system;
    system.Seed = seed;
    MersenneRandom random(seed);
    const SystemFiles files = filesOfSystem(options, seed);
    if (files.Mat.isEmpty()) {
        // Nothing to save: the counts of the run are all that is printed.
        system.Result = maker.Generator.run(options.Settings, random);
        return system;
    }
    // The matrix is reused from one system to the next, so its settings are put in before each
    // run.
    TMatrix& matrix = maker.Matrix;
    matrix.Settings = options.Settings;
    system.Result = maker.Generator.run(matrix, random);
    if (!system.Result.ok())
        return system;
    MatrixFileWriter writer;
    system.Mat = writer.encode(matrix);
    system.MatRefusal = writer.errorString();
    if (!files.Ltg.isEmpty()) {
        system.Ltg = ltgText(matrix);
    }
    return system;
}

} // namespace

// The options are captured by copy because the threads outlive this call. With firstSeed 100,
// index 3 makes seed 103.
SystemPipeline::SystemPipeline(const GenerateOptions& options, uint32_t firstSeed, int threads)
    : OrderedPipeline(options.Count, threads, [options, firstSeed](int index, SystemMaker& maker) {
          return prepareSystem(options, firstSeed + uint32_t(index), maker);
      }) {}

} // namespace zelvorn::cli
