#pragma once

#include "GenerateOptions.h"
#include "OrderedPipeline.h"
#include "files/LtgExport.h"
#include "model/GenerationResult.h"
#include "model/Matrix.h"
#include "model/MatrixGenerator.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zelvorn::cli {

// One system of a batch, made and encoded, waiting to be saved: everything a
// save needs, so that saving takes no more than writing the bytes.
struct PreparedSystem {
    uint32_t Seed = 0;
    TGeneration Result = TGenerationResult{};
    QByteArray Mat;     // the .mat file, when the batch saves one
    QString MatRefusal; // why there is no .mat to save, when the encoder refused
    std::optional<TLtgText> Ltg; // with what its making met
};

// A generator and the records it fills, for one thread the whole batch long:
// 10,000 records, so made once per thread and kept on the heap.
struct SystemMaker {
    MatrixGenerator Generator;
    TMatrix Matrix;
};

// The systems of a batch in seed order, made and encoded on `threads` threads
// of their own while the ones before are saved (and by the saving thread when
// the next is not ready). Each system depends on its seed and the settings
// only, so the bytes are the same whatever the number of threads.
class SystemPipeline : public OrderedPipeline<PreparedSystem, SystemMaker> {
public:
    SystemPipeline(const GenerateOptions& options, uint32_t firstSeed, int threads);
};

} // namespace zelvorn::cli
