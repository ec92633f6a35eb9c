#include "GenerateOptions.h"

#include "CommandHelp.h"
#include "GenerateLimits.h"
#include "files/MatrixFile.h"
#include "model/Limits.h"
#include "model/SystemCode.h"

#include <QCommandLineParser>
#include <QDir>

#include <algorithm>

namespace zelvorn::cli {

namespace {

void addOptions(QCommandLineParser& parser) {
    const TSettings defaults;
    parser.setApplicationDescription(
        "Builds random matrix systems from the given settings (the program's defaults\n"
        "otherwise) and prints \"Hecho en: <attempts> cantidad de nodos: <nodes>\" for each,\n"
        "then \"System code: <code>\", the code that makes that system again.");
    parser.addHelpOption();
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
             .arg(minStepsLimits(defaults.GridWidth, defaults.GridHeight).Min)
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
        {"system-code",
         "Make the system of this code, <W>x<H>-<M>-<C><R>[c][r]-<SEED> (for example "
         "99x99-49-R9cr-1234567), as the program shows and copies it: grid width x height, "
         "minimal steps to the CPU, security code B, G, O or R and rating, c when node codes "
         "drift, r when node ratings drift, and the seed. It carries every setting, so it "
         "takes none of --seed, --width, --height, --min-steps, --code, --rating, "
         "--no-lock-code, --no-lock-rating and --like.",
         "SYSTEM-CODE"},
        {"jobs",
         QStringLiteral("Make systems on J threads while the ones before are saved, %1 to %2 "
                        "(default: one per core, here %3). The files are the same whatever J.")
             .arg(JobsLimits.Min)
             .arg(JobsLimits.Max)
             .arg(defaultJobs()),
         "J"},
    });
}

CommandResult refuse(int status, const QString& problem) {
    return CommandResult::failed(status, problem);
}

// A whole number option within `limits`; the refusal names the option and its range.
CommandResult readRanged(const QCommandLineParser& parser, const QString& name, TLimits limits,
                         int32_t& value) {
    if (!parser.isSet(name))
        return CommandResult::done();
    bool ok = false;
    const int read = parser.value(name).toInt(&ok);
    if (!ok || !limits.allows(read))
        return refuse(ExitUsage, QStringLiteral("--%1 must be a whole number from %2 to %3 "
                                                "(got '%4')")
                                     .arg(name)
                                     .arg(limits.Min)
                                     .arg(limits.Max)
                                     .arg(parser.value(name)));
    value = read;
    return CommandResult::done();
}

CommandResult readCode(const QCommandLineParser& parser, int32_t& value) {
    if (!parser.isSet("code"))
        return CommandResult::done();
    const QStringList names = {"blue", "green", "orange", "red"};
    const int index = names.indexOf(parser.value("code").toLower());
    if (index < 0)
        return refuse(ExitUsage, QStringLiteral("--code must be blue, green, orange or red "
                                                "(got '%1')")
                                     .arg(parser.value("code")));
    value = index;
    return CommandResult::done();
}

CommandResult readSeed(const QCommandLineParser& parser, std::optional<uint32_t>& value) {
    if (!parser.isSet("seed"))
        return CommandResult::done();
    bool ok = false;
    const uint seed = parser.value("seed").toUInt(&ok);
    if (!ok)
        return refuse(ExitUsage, QStringLiteral("--seed must be a whole number from 0 to "
                                                "4294967295 (got '%1')")
                                     .arg(parser.value("seed")));
    value = seed;
    return CommandResult::done();
}

// The settings and seed of --system-code, which no other option may also set.
CommandResult readSystemCodeOption(const QCommandLineParser& parser, GenerateOptions& options) {
    if (!parser.isSet("system-code"))
        return CommandResult::done();
    QStringList clashes;
    for (const char* name : {"seed", "width", "height", "min-steps", "code", "rating",
                             "no-lock-code", "no-lock-rating", "like"})
        if (parser.isSet(name))
            clashes << QStringLiteral("--") + name;
    if (!clashes.isEmpty())
        return refuse(ExitUsage, "--system-code carries the seed and every setting; leave out " +
                                     clashes.join(", "));
    const auto code = readSystemCode(parser.value("system-code").toStdString());
    if (!code.ok())
        return refuse(ExitUsage, "--system-code: " + QString::fromStdString(code.why()));
    options.Settings = code->Settings;
    options.Seed = code->Seed;
    return CommandResult::done();
}

// The settings of the file named by --like.
CommandResult readLike(const QCommandLineParser& parser, TSettings& settings) {
    if (!parser.isSet("like"))
        return CommandResult::done();
    MatrixFileReader reader;
    const std::unique_ptr<TMatrix> like = reader.read(parser.value("like"));
    if (!like)
        return refuse(ExitFileError, reader.errorString());
    settings = like->Settings;
    settings.LockRating = true; // not kept in the file
    return CommandResult::done();
}

// Where the systems go: a file, a folder that exists, or nowhere.
CommandResult readDestination(const QCommandLineParser& parser, GenerateOptions& options) {
    options.OutFile = parser.value("out");
    options.OutDir = parser.value("out-dir");
    options.Ltg = parser.isSet("ltg");
    if (options.Ltg && !options.saves())
        return refuse(ExitUsage, QStringLiteral("--ltg needs --out or --out-dir"));
    if (!options.OutFile.isEmpty() && !options.OutDir.isEmpty())
        return refuse(ExitUsage, QStringLiteral("give either --out or --out-dir, not both"));
    if (!options.OutFile.isEmpty() && options.Count != 1)
        return refuse(ExitUsage,
                      QStringLiteral("--count above 1 needs --out-dir (one file per system)"));
    if (!options.OutDir.isEmpty() && !QDir(options.OutDir).exists())
        return refuse(ExitFileError, options.OutDir + QStringLiteral(": no such folder"));
    return CommandResult::done();
}

} // namespace

Outcome<GenerateOptions> parseGenerateArguments(const QStringList& arguments, QTextStream& out) {
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments))
        return endWith(refuse(ExitUsage, parser.errorText()));
    if (parser.isSet("help")) {
        out << commandHelp(parser, arguments.first());
        return endWith(CommandResult::done());
    }
    if (!parser.positionalArguments().isEmpty())
        return endWith(refuse(ExitUsage, "unexpected argument '" +
                                             parser.positionalArguments().first() + "'"));

    GenerateOptions options;
    options.Jobs = defaultJobs();
    TSettings& s = options.Settings;
    // Each step reads its options only when the ones before were sound, so the
    // first thing wrong is the one told.
    CommandResult read = readSystemCodeOption(parser, options);
    if (read.ok())
        read = readLike(parser, s);
    if (read.ok())
        read = readRanged(parser, "width", GridSizeLimits, s.GridWidth);
    if (read.ok())
        read = readRanged(parser, "height", GridSizeLimits, s.GridHeight);
    if (read.ok())
        read = readRanged(parser, "rating", SecurityRatingLimits, s.SystemRating);
    if (read.ok())
        read = readRanged(parser, "count", CountLimits, options.Count);
    if (read.ok())
        read = readRanged(parser, "jobs", JobsLimits, options.Jobs);
    if (read.ok()) {
        const TLimits steps = minStepsLimits(s.GridWidth, s.GridHeight);
        // Without --like the default minimum shrinks with a small grid, as the
        // Preferences do; a file's own minimum is kept as it stands.
        if (!parser.isSet("like"))
            s.MinStepsToCPU = std::min(s.MinStepsToCPU, steps.Max);
        read = readRanged(parser, "min-steps", steps, s.MinStepsToCPU);
    }
    if (read.ok())
        read = readCode(parser, s.SystemCode);
    if (read.ok())
        read = readSeed(parser, options.Seed);
    s.LockCode = !parser.isSet("no-lock-code") && s.LockCode;
    s.LockRating = !parser.isSet("no-lock-rating") && s.LockRating;
    if (read.ok())
        read = readDestination(parser, options);
    if (!read.ok())
        return endWith(read);
    return options;
}

} // namespace zelvorn::cli
