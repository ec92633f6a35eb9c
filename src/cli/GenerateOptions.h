#pragma once

#include "GenerateLimits.h"
#include "QuickGenerate.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace zelvorn::cli {

// What `zelvorn-cli generate` was asked to do, checked against the model's
// limits: what the quick lane runs, and where the systems are saved. Jobs are
// the threads that make systems while the ones before are saved.
struct TGenerateOptions : TQuickGenerate {
    QString OutFile;  // one system saved here, or
    QString OutDir;   // each as system-<seed>.mat here, or neither: none saved
    bool Ltg = false; // an .ltg beside each saved .mat
};

// The command line read: options to run with, or the exit status of a command
// line that asked for help or was refused (its message already written).
struct TGenerateRequest {
    std::optional<TGenerateOptions> Options;
    int Status = 0;
};

// Reads the arguments after the command word (arguments[0] names the command).
TGenerateRequest parseGenerateArguments(const QStringList& arguments, QTextStream& out,
                                        QTextStream& err);

} // namespace zelvorn::cli
