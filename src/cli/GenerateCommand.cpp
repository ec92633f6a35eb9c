#include "Commands.h"

#include "Cli.h"
#include "files/MatrixFile.h"
#include "model/GenerationLimits.h"
#include "model/Limits.h"
#include "model/MatrixGenerator.h"

#include <QCommandLineParser>
#include <QDir>

#include <optional>

namespace zelvorn::cli {

namespace {

struct TGenerateOptions {
    TSettings settings;
    std::optional<uint32_t> seed;
    int count = 1;
    QString outFile;
    QString outDir;
    bool ltg = false;
};

// FILE.mat gives FILE.ltg; any other name gets ".ltg" added.
QString LtgPathBeside(const QString& matPath) {
    QString base = matPath;
    if (base.endsWith(QLatin1String(".mat"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral(".ltg");
}

// Reads a whole number option and checks it against [low, high]; on failure
// writes a message naming the option and its range.
bool ReadRanged(const QCommandLineParser& parser, const QString& name, TLimits limits,
                int32_t& value, QTextStream& err) {
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int read = parser.value(name).toInt(&ok);
    if (!ok || !limits.Allows(read)) {
        err << "zelvorn-cli generate: --" << name << " must be a whole number from " << limits.Min
            << " to " << limits.Max << " (got '" << parser.value(name) << "')\n";
        return false;
    }
    value = read;
    return true;
}

std::optional<int32_t> CodeFromName(const QString& name) {
    const QStringList names = {"blue", "green", "orange", "red"};
    const int index = names.indexOf(name.toLower());
    if (index < 0)
        return std::nullopt;
    return index;
}

} // namespace

int RunGenerate(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Builds random matrix systems from the given settings (the program's defaults\n"
        "otherwise) and prints \"Hecho en: <attempts> cantidad de nodos: <nodes>\" for each.");
    parser.addHelpOption();
    const TSettings defaults;
    parser.addOptions({
        {"seed",
         "Seed of the random source; the same seed and settings give the same system. "
         "Default: from the clock, printed.",
         "N"},
        {"width",
         QStringLiteral("Columns of the grid, %1 to %2 (default %3).")
             .arg(GridSizeLimits.Min)
             .arg(GridSizeLimits.Max)
             .arg(defaults.GridWidth),
         "W"},
        {"height",
         QStringLiteral("Rows of the grid, %1 to %2 (default %3).")
             .arg(GridSizeLimits.Min)
             .arg(GridSizeLimits.Max)
             .arg(defaults.GridHeight),
         "H"},
        {"min-steps",
         QStringLiteral("Minimal steps from the SAN to the CPU, %1 to (W + H) div 4 "
                        "(default %2, or the largest allowed when that is smaller).")
             .arg(MinStepsLimits(defaults.GridWidth, defaults.GridHeight).Min)
             .arg(defaults.MinStepsToCPU),
         "M"},
        {"code", "Security code of the system: blue, green, orange or red (default blue).", "CODE"},
        {"rating",
         QStringLiteral("Security rating of the system, %1 to %2 (default %3).")
             .arg(SecurityRatingLimits.Min)
             .arg(SecurityRatingLimits.Max)
             .arg(defaults.SystemRating),
         "R"},
        {"no-lock-code", "Let node security codes drift around the system's code."},
        {"no-lock-rating", "Let node security ratings drift around the system's rating."},
        {"count", "Build K systems from seeds N, N+1, ... (default 1).", "K"},
        {"out", "Save the system as this .mat file.", "FILE.mat"},
        {"out-dir", "Save each system as system-<seed>.mat in this folder.", "DIR"},
        {"ltg", "Also export each saved system as an .ltg file beside its .mat file."},
        {"like",
         "Start from the settings saved in this .mat file; the options above "
         "still override them. A file may hold settings no system can meet.",
         "FILE.mat"},
    });
    if (!parser.parse(arguments)) {
        err << "zelvorn-cli generate: " << parser.errorText() << "\n";
        return ExitUsage;
    }
    if (parser.isSet("help")) {
        out << parser.helpText();
        return ExitOk;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << "zelvorn-cli generate: unexpected argument '" << parser.positionalArguments().first()
            << "'\n";
        return ExitUsage;
    }

    TGenerateOptions options;
    TSettings& s = options.settings;
    if (parser.isSet("like")) {
        TMatrixFileReader reader;
        const std::unique_ptr<TMatrix> like = reader.read(parser.value("like"));
        if (!like) {
            err << "zelvorn-cli generate: " << reader.errorString() << "\n";
            return ExitFileError;
        }
        s = like->Settings;
        s.LockRating = true; // not kept in the file
    }
    if (!ReadRanged(parser, "width", GridSizeLimits, s.GridWidth, err) ||
        !ReadRanged(parser, "height", GridSizeLimits, s.GridHeight, err) ||
        !ReadRanged(parser, "rating", SecurityRatingLimits, s.SystemRating, err) ||
        !ReadRanged(parser, "count", {1, 1000000}, options.count, err))
        return ExitUsage;
    const TLimits steps = MinStepsLimits(s.GridWidth, s.GridHeight);
    // Without --like the default minimum shrinks with a small grid, as the
    // Preferences do; a file's own minimum is kept as it stands.
    if (!parser.isSet("like"))
        s.MinStepsToCPU = std::min(s.MinStepsToCPU, steps.Max);
    if (!ReadRanged(parser, "min-steps", steps, s.MinStepsToCPU, err))
        return ExitUsage;
    if (parser.isSet("code")) {
        const std::optional<int32_t> code = CodeFromName(parser.value("code"));
        if (!code) {
            err << "zelvorn-cli generate: --code must be blue, green, orange or red (got '"
                << parser.value("code") << "')\n";
            return ExitUsage;
        }
        s.SystemCode = *code;
    }
    if (parser.isSet("no-lock-code"))
        s.LockCode = false;
    if (parser.isSet("no-lock-rating"))
        s.LockRating = false;
    if (parser.isSet("seed")) {
        bool ok = false;
        const uint seed = parser.value("seed").toUInt(&ok);
        if (!ok) {
            err << "zelvorn-cli generate: --seed must be a whole number from 0 to 4294967295 (got '"
                << parser.value("seed") << "')\n";
            return ExitUsage;
        }
        options.seed = seed;
    }
    options.outFile = parser.value("out");
    options.outDir = parser.value("out-dir");
    options.ltg = parser.isSet("ltg");
    if (options.ltg && options.outFile.isEmpty() && options.outDir.isEmpty()) {
        err << "zelvorn-cli generate: --ltg needs --out or --out-dir\n";
        return ExitUsage;
    }
    if (!options.outFile.isEmpty() && !options.outDir.isEmpty()) {
        err << "zelvorn-cli generate: give either --out or --out-dir, not both\n";
        return ExitUsage;
    }
    if (!options.outFile.isEmpty() && options.count > 1) {
        err << "zelvorn-cli generate: --count above 1 needs --out-dir (one file per system)\n";
        return ExitUsage;
    }
    if (!options.outDir.isEmpty() && !QDir(options.outDir).exists()) {
        err << "zelvorn-cli generate: " << options.outDir << ": no such folder\n";
        return ExitFileError;
    }

    const uint32_t firstSeed = options.seed ? *options.seed : SeedFromClock();
    if (!options.seed)
        out << "Seed: " << firstSeed << "\n";

    TMatrixGenerator generator;
    auto matrix = std::make_unique<TMatrix>();
    matrix->Settings = s;
    TMatrixFileWriter writer;
    for (int i = 0; i < options.count; ++i) {
        const uint32_t seed = firstSeed + uint32_t(i);
        TMersenneRandom random(seed);
        const TGenerationResult result = generator.Run(*matrix, random);
        if (result.Status != TGenerationStatus::Done) {
            err << "zelvorn-cli generate: " << FailureMessage(result, s).c_str() << "\n";
            return ExitCannotGenerate;
        }
        const QString path = !options.outDir.isEmpty()
                                 ? QDir(options.outDir).filePath(QString("system-%1.mat").arg(seed))
                                 : options.outFile;
        if (!path.isEmpty() && !writer.write(*matrix, path)) {
            err << "zelvorn-cli generate: " << writer.errorString() << "\n";
            return ExitFileError;
        }
        if (options.ltg &&
            !ExportLtgReporting(*matrix, LtgPathBeside(path), "zelvorn-cli generate", err))
            return ExitFileError;
        out << CompletionMessage(result).c_str() << "\n";
    }
    return ExitOk;
}

} // namespace zelvorn::cli
