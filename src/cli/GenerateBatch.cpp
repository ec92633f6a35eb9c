#include "GenerateBatch.h"

#include "Cli.h"
#include "Commands.h"
#include "files/MatrixFile.h"
#include "model/RandomSource.h"

#include <QDir>

#include <memory>

namespace zelvorn::cli {

namespace {

const QString Command = QStringLiteral("zelvorn-cli generate");

// FILE.mat gives FILE.ltg; any other name gets ".ltg" added.
QString LtgPathBeside(const QString& matPath) {
    QString base = matPath;
    if (base.endsWith(QLatin1String(".mat"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral(".ltg");
}

} // namespace

TSystemFiles FilesOfSystem(const TGenerateOptions& options, uint32_t seed) {
    TSystemFiles files;
    files.Mat = !options.OutDir.isEmpty()
                    ? QDir(options.OutDir).filePath(QStringLiteral("system-%1.mat").arg(seed))
                    : options.OutFile;
    if (options.Ltg && !files.Mat.isEmpty())
        files.Ltg = LtgPathBeside(files.Mat);
    return files;
}

int MakeSystem(const TGenerateOptions& options, uint32_t seed, TMatrixGenerator& generator,
               TMatrix& matrix, QTextStream& out, QTextStream& err) {
    matrix.Settings = options.Settings;
    TMersenneRandom random(seed);
    const TGenerationResult result = generator.Run(matrix, random);
    if (result.Status != TGenerationStatus::Done) {
        err << Command << ": " << FailureMessage(result, options.Settings).c_str() << "\n";
        return ExitCannotGenerate;
    }
    const TSystemFiles files = FilesOfSystem(options, seed);
    if (!files.Mat.isEmpty()) {
        TMatrixFileWriter writer;
        if (!writer.write(matrix, files.Mat)) {
            err << Command << ": " << writer.errorString() << "\n";
            return ExitFileError;
        }
    }
    if (!files.Ltg.isEmpty() && !ExportLtgReporting(matrix, files.Ltg, Command, err)) {
        // The .mat is in place; whatever stands at the .ltg path is not its export.
        err << Command << ": " << QDir::toNativeSeparators(files.Mat) << " is saved, "
            << QDir::toNativeSeparators(files.Ltg) << " is not\n";
        return ExitFileError;
    }
    out << CompletionMessage(result).c_str() << "\n";
    return ExitOk;
}

int RunGenerateBatch(const TGenerateOptions& options, QTextStream& out, QTextStream& err) {
    const uint32_t firstSeed = options.Seed ? *options.Seed : SeedFromClock();
    if (!options.Seed)
        out << "Seed: " << firstSeed << "\n";
    TMatrixGenerator generator;
    // 10,000 records: on the heap, and made once for the whole batch.
    auto matrix = std::make_unique<TMatrix>();
    for (int i = 0; i < options.Count; ++i) {
        const int status =
            MakeSystem(options, firstSeed + uint32_t(i), generator, *matrix, out, err);
        if (status != ExitOk)
            return status;
    }
    return ExitOk;
}

} // namespace zelvorn::cli
