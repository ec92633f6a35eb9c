#pragma once

#include "GenerateOptions.h"
#include "model/Matrix.h"
#include "model/MatrixGenerator.h"

#include <QString>
#include <QTextStream>

#include <cstdint>

namespace zelvorn::cli {

// Where the system of one seed is saved: no .mat when the batch saves nothing,
// no .ltg without --ltg.
struct TSystemFiles {
    QString Mat;
    QString Ltg;
};

TSystemFiles FilesOfSystem(const TGenerateOptions& options, uint32_t seed);

// Makes the system of `seed` in `matrix` and saves it; its completion line goes
// to `out`, warnings and failures to `err`. Returns ExitOk, or the exit status
// that ends the batch. `generator` and `matrix` are only its workspace, so a
// worker with a pair of its own can make systems beside others.
int MakeSystem(const TGenerateOptions& options, uint32_t seed, TMatrixGenerator& generator,
               TMatrix& matrix, QTextStream& out, QTextStream& err);

// Makes the batch's systems in seed order; stops at the first that fails.
int RunGenerateBatch(const TGenerateOptions& options, QTextStream& out, QTextStream& err);

} // namespace zelvorn::cli
