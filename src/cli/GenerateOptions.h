#pragma once

#include "CommandResult.h"
#include "model/Settings.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <optional>

namespace zelvorn::cli {

// What `zelvorn-cli generate` was asked to do, checked against the model's
// limits. Jobs are the threads that make systems while the ones before are
// saved or printed.
struct GenerateOptions {
    TSettings Settings;
    std::optional<uint32_t> Seed; // none: take one from the clock and print it
    int Count = 1;
    int Jobs = 1;
    QString OutFile;  // one system saved here, or
    QString OutDir;   // each as system-<seed>.mat here, or neither: none saved
    bool Ltg = false; // an .ltg beside each saved .mat

    bool saves() const { return !OutFile.isEmpty() || !OutDir.isEmpty(); }
};

// Reads the arguments after the command word (arguments[0] names the command):
// the options to run with, or the end of a command line that asked for help
// (shown on `out`) or was refused.
Outcome<GenerateOptions> parseGenerateArguments(const QStringList& arguments, QTextStream& out);

} // namespace zelvorn::cli
