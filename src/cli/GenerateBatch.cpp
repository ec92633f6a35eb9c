#include "GenerateBatch.h"

#include "Commands.h"
#include "SystemPipeline.h"
#include "files/LtgExport.h"
#include "files/SaveFile.h"
#include "model/RandomSource.h"
#include "model/SystemCode.h"

#include <QDir>

namespace zelvorn::cli {

namespace {

const QString Command = QStringLiteral("zelvorn-cli generate");

// FILE.mat gives FILE.ltg; any other name gets ".ltg" added.
QString ltgPathBeside(const QString& matPath) {
    QString base = matPath;
    if (base.endsWith(QLatin1String(".mat"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral(".ltg");
}

// What `generate` prints for one system made: its completion line, then the
// code that makes it again when the settings fit in one.
void printMade(const TGenerationResult& result, const TSettings& settings, uint32_t seed,
               QTextStream& out) {
    out << completionMessage(result).c_str() << "\n";
    // Settings from a file may lie outside what a code can carry.
    if (const std::optional<std::string> code = formatSystemCode(settings, seed))
        out << "System code: " << code->c_str() << "\n";
}

} // namespace

SystemFiles filesOfSystem(const GenerateOptions& options, uint32_t seed) {
    SystemFiles files;
    files.Mat = !options.OutDir.isEmpty()
                    ? QDir(options.OutDir).filePath(QStringLiteral("system-%1.mat").arg(seed))
                    : options.OutFile;
    if (options.Ltg && !files.Mat.isEmpty())
        files.Ltg = ltgPathBeside(files.Mat);
    return files;
}

CommandResult saveSystem(const GenerateOptions& options, const PreparedSystem& system,
                         QTextStream& out, QTextStream& err) {
    if (!system.Result.ok())
        return CommandResult::failed(
            ExitCannotGenerate,
            QString::fromStdString(failureMessage(system.Result.why(), options.Settings)));
    const SystemFiles files = filesOfSystem(options, system.Seed);
    if (!files.Mat.isEmpty()) {
        if (!system.MatRefusal.isEmpty())
            return CommandResult::failed(ExitFileError, "Cannot write " +
                                                            QDir::toNativeSeparators(files.Mat) +
                                                            ": " + system.MatRefusal);
        SaveFile file(files.Mat);
        if (!file.save(system.Mat))
            return CommandResult::failed(ExitFileError, file.errorString());
    }
    if (!files.Ltg.isEmpty() && system.Ltg) {
        const TResult<void, QString> saved = saveLtgReporting(*system.Ltg, files.Ltg, Command, err);
        // The .mat is in place; whatever stands at the .ltg path is not its export.
        if (!saved.ok())
            return CommandResult::failed(
                ExitFileError, saved.why() + "\n" + QDir::toNativeSeparators(files.Mat) +
                                   " is saved, " + QDir::toNativeSeparators(files.Ltg) + " is not");
    }
    printMade(*system.Result, options.Settings, system.Seed, out);
    return CommandResult::done();
}

CommandResult runGenerateBatch(const GenerateOptions& options, QTextStream& out, QTextStream& err) {
    const uint32_t firstSeed = options.Seed ? *options.Seed : seedFromClock();
    if (!options.Seed)
        out << "Seed: " << firstSeed << "\n";
    // Printing a line is quick: when nothing is saved, the thread that prints
    // makes systems too and counts as one of the jobs.
    const int makers = options.saves() ? options.Jobs : options.Jobs - 1;
    SystemPipeline pipeline(options, firstSeed, makers);
    for (int i = 0; i < options.Count; ++i) {
        const CommandResult saved = saveSystem(options, pipeline.take(), out, err);
        if (!saved.ok())
            return saved;
    }
    return CommandResult::done();
}

} // namespace zelvorn::cli
