#pragma once

#include "GenerateOptions.h"

#include <QString>
#include <QTextStream>

#include <cstdint>

namespace zelvorn::cli {

struct TPreparedSystem;

// Where the system of one seed is saved: no .mat when the batch saves nothing,
// no .ltg without --ltg.
struct TSystemFiles {
    QString Mat;
    QString Ltg;
};

TSystemFiles filesOfSystem(const TGenerateOptions& options, uint32_t seed);

// Saves a prepared system: each file written in one piece, put in place
// atomically and on the disk before the next begins. Its completion line goes
// to `out`, warnings and failures to `err`. Returns ExitOk, or the exit status
// that ends the batch.
int saveSystem(const TGenerateOptions& options, const TPreparedSystem& system, QTextStream& out,
               QTextStream& err);

// Makes the batch's systems on --jobs threads while the systems made before are
// saved, in seed order; stops at the first that fails.
int runGenerateBatch(const TGenerateOptions& options, QTextStream& out, QTextStream& err);

} // namespace zelvorn::cli
