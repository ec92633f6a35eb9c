#include "GenerateBatch.h"

#include "Cli.h"
#include "GeneratedText.h"
#include "SystemPipeline.h"
#include "files/LtgExport.h"
#include "files/SaveFile.h"
#include "model/RandomSource.h"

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

} // namespace

TSystemFiles filesOfSystem(const TGenerateOptions& options, uint32_t seed) {
    TSystemFiles files;
    files.Mat = !options.OutDir.isEmpty()
                    ? QDir(options.OutDir).filePath(QStringLiteral("system-%1.mat").arg(seed))
                    : options.OutFile;
    if (options.Ltg && !files.Mat.isEmpty())
        files.Ltg = ltgPathBeside(files.Mat);
    return files;
}

int saveSystem(const TGenerateOptions& options, const TPreparedSystem& system, QTextStream& out,
               QTextStream& err) {
    if (system.Result.Status != TGenerationStatus::Done) {
        err << notGeneratedText(system.Result, options.Settings).c_str();
        return ExitCannotGenerate;
    }
    const TSystemFiles files = filesOfSystem(options, system.Seed);
    if (!files.Mat.isEmpty()) {
        if (!system.MatRefusal.isEmpty()) {
            err << Command << ": Cannot write " << QDir::toNativeSeparators(files.Mat) << ": "
                << system.MatRefusal << "\n";
            return ExitFileError;
        }
        TSaveFile file(files.Mat);
        if (!file.save(system.Mat)) {
            err << Command << ": " << file.errorString() << "\n";
            return ExitFileError;
        }
    }
    if (!files.Ltg.isEmpty() && system.Ltg) {
        for (const auto& [warning, nodeNumber] : system.LtgWarnings)
            err << Command << ": warning: " << ltgWarningText(warning) << " (node " << nodeNumber
                << ")\n";
        TSaveFile file(files.Ltg);
        if (!file.save(system.Ltg->Bytes)) {
            err << Command << ": " << file.errorString() << "\n";
            // The .mat is in place; whatever stands at the .ltg path is not its export.
            err << Command << ": " << QDir::toNativeSeparators(files.Mat) << " is saved, "
                << QDir::toNativeSeparators(files.Ltg) << " is not\n";
            return ExitFileError;
        }
        if (!system.Ltg->BlankedNodes.empty())
            err << Command << ": warning: " << blankedNodesText(system.Ltg->BlankedNodes) << "\n";
    }
    out << generatedText(system.Result, options.Settings, system.Seed).c_str();
    return ExitOk;
}

int runGenerateBatch(const TGenerateOptions& options, QTextStream& out, QTextStream& err) {
    const uint32_t firstSeed = options.Seed ? *options.Seed : seedFromClock();
    if (!options.Seed)
        out << "Seed: " << firstSeed << "\n";
    TSystemPipeline pipeline(options, firstSeed, options.Jobs);
    for (int i = 0; i < options.Count; ++i) {
        const int status = saveSystem(options, pipeline.take(), out, err);
        if (status != ExitOk)
            return status;
    }
    return ExitOk;
}

} // namespace zelvorn::cli
