#pragma once

#include "CommandResult.h"
#include "GenerateOptions.h"

#include <QString>
#include <QTextStream>

#include <cstdint>

namespace zelvorn::cli {

struct PreparedSystem;

// Where the system of one seed is saved: no .mat when the batch saves nothing,
// no .ltg without --ltg.
struct SystemFiles {
    QString Mat;
    QString Ltg;
};

SystemFiles filesOfSystem(const GenerateOptions& options, uint32_t seed);

// Saves a prepared system: each file written in one piece, put in place
// atomically and on the disk before the next begins. Its lines go to `out`,
// warnings to `err`. A failure ends the batch.
CommandResult saveSystem(const GenerateOptions& options, const PreparedSystem& system,
                         QTextStream& out, QTextStream& err);

// Makes the batch's systems on --jobs threads while the systems made before are
// saved, or only printed when the batch saves nothing, in seed order; stops at
// the first that fails.
CommandResult runGenerateBatch(const GenerateOptions& options, QTextStream& out, QTextStream& err);

} // namespace zelvorn::cli
