/*
 * Turns the command line of generate into checked GenerateOptions, or into the result that ends
 * the run. Settings are built in layers: the model's defaults, then a system code or the settings
 * of a matrix file, then the single options on top. The readers share one pattern: each returns
 * what it was given when its option is absent, and otherwise the new value or a refusal. The order
 * matters, since the range of the minimal steps depends on the final grid size and the destination
 * checks need the final count.
 */
#include "GenerateOptions.h"

#include "CommandHelp.h"
#include "GenerateLimits.h"
#include "files/MatrixFile.h"
#include "model/Limits.h"
#include "model/SystemCode.h"

#include <QCommandLineParser>
#include <QDir>

#include <algorithm>
#include <utility>

namespace zelvorn::cli {

namespace {

void addOptions(QCommandLineParser& parser) {
    // The defaults and ranges in the help text are read from a fresh TSettings and the limit
    // constants, so they follow those when they change.
    const TSettings defaults;
    parser.setApplicationDescription(
        "Builds random matrix systems from the given settings (the program's defaults\n"
        "otherwise) and prints \"Hecho en: <attempts> cantidad de nodos: <nodes>\" for each,\n"
        "then \"System code: <code>\", the code that makes that system again.");
    parser.addHelpOption();
    // The readers below look options up by these names. QCommandLineParser treats an unregistered
    // name as not set, so a rename here must be repeated there.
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

TFailure<CommandResult> refuse(int status, const QString& problem) {
    return endWith(CommandResult::failed(status, problem));
}

// A whole number option within `limits`, `current` when it is not given; the
// refusal names the option and its range.
Outcome<int32_t> readRanged(const QCommandLineParser& parser, const QString& name, TLimits limits,
                            int32_t current) {
    // The current value is returned without a range check, so a setting from a --like file may lie
    // outside the limits as long as no option replaces it.
    if (!parser.isSet(name))
        return current;
    bool ok = false;
    const int read = parser.value(name).toInt(&ok);
    // Both failures give one message: text that is no number, such as 'ten', and a number outside
    // the limits, such as --jobs 300 where 256 is the most.
    if (!ok || !limits.allows(read))
        return refuse(ExitUsage, QStringLiteral("--%1 must be a whole number from %2 to %3 "
                                                "(got '%4')")
                                     .arg(name)
                                     .arg(limits.Min)
                                     .arg(limits.Max)
                                     .arg(parser.value(name)));
    return read;
}

Outcome<int32_t> readCode(const QCommandLineParser& parser, int32_t current) {
    if (!parser.isSet("code"))
        return current;
    // The position in this list is the stored value, so the order must not change: Orange is
    // lowered to orange, found at index 2, and 2 is returned. An unknown name gives -1.
    const QStringList names = {"blue", "green", "orange", "red"};
    const int index = names.indexOf(parser.value("code").toLower());
    if (index < 0)
        return refuse(ExitUsage, QStringLiteral("--code must be blue, green, orange or red "
                                                "(got '%1')")
                                     .arg(parser.value("code")));
    return index;
}

Outcome<std::optional<uint32_t>> readSeed(const QCommandLineParser& parser,
                                          std::optional<uint32_t> current) {
    // Without --seed this keeps a seed from a system code, or stays empty, in which case the batch
    // takes one from the clock.
    if (!parser.isSet("seed"))
        return current;
    bool ok = false;
    const uint seed = parser.value("seed").toUInt(&ok);
    if (!ok)
        return refuse(ExitUsage, QStringLiteral("--seed must be a whole number from 0 to "
                                                "4294967295 (got '%1')")
                                     .arg(parser.value("seed")));
    return std::optional<uint32_t>(seed);
}

// The settings and seed of --system-code, which no other option may also set;
// nothing without it.
Outcome<std::optional<TSystemCode>> readSystemCodeOption(const QCommandLineParser& parser) {
    if (!parser.isSet("system-code"))
        return std::optional<TSystemCode>();
    // The clashes are collected before refusing, so one message names them all: --seed 5 --width
    // 20 beside a code ends in "leave out --seed, --width". The options --count, --out, --out-dir,
    // --ltg and --jobs are not settings of the system and may stand beside it.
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
    return std::optional<TSystemCode>(*code);
}

// The settings of the file named by --like, `current` without it.
Outcome<TSettings> readLike(const QCommandLineParser& parser, const TSettings& current) {
    if (!parser.isSet("like"))
        return current;
    MatrixFileReader reader;
    const std::unique_ptr<TMatrix> like = reader.read(parser.value("like"));
    if (!like)
        return refuse(ExitFileError, reader.errorString());
    TSettings settings = like->Settings;
    settings.LockRating = true; // not kept in the file
    return settings;
}

// `options` with where the systems go: a file, a folder that exists, or nowhere.
Outcome<GenerateOptions> readDestination(const QCommandLineParser& parser,
                                         GenerateOptions options) {
    // value() is empty for an option that was not given, and saves() goes by that, so both paths
    // must be set before the --ltg test.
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
    // The folder is looked for now, before the first system is made, and it is not created. A
    // missing one counts as a file error, not a usage error.
    if (!options.OutDir.isEmpty() && !QDir(options.OutDir).exists())
        return refuse(ExitFileError, options.OutDir + QStringLiteral(": no such folder"));
    return options;
}

} // namespace

Outcome<GenerateOptions> parseGenerateArguments(const QStringList& arguments, QTextStream& out) {
    QCommandLineParser parser;
    addOptions(parser);
    // parse() only reports errors and, unlike process(), does not print or exit, so help is
    // handled by hand below. A line that does not parse is refused even when it also holds --help.
    if (!parser.parse(arguments))
        return refuse(ExitUsage, parser.errorText());
    if (parser.isSet("help")) {
        out << commandHelp(parser, arguments.first());
        return endWith(CommandResult::done());
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(ExitUsage,
                      "unexpected argument '" + parser.positionalArguments().first() + "'");

    GenerateOptions options;
    options.Jobs = defaultJobs();
    // A reference into options, so what is written through s travels with options into
    // readDestination. It must not be used after that move.
    TSettings& s = options.Settings;
    // Each step reads its options only when the ones before were sound, so the
    // first thing wrong is the one told.
    const Outcome<std::optional<TSystemCode>> code = readSystemCodeOption(parser);
    // There are two layers here: the Outcome says whether the option was sound, the optional
    // inside it whether a code was given at all.
    if (!code)
        return endWith(code.why());
    if (*code) {
        s = (*code)->Settings;
        options.Seed = (*code)->Seed;
    }
    // With a system code --like has already been refused, so this returns s as the code set it.
    const Outcome<TSettings> like = readLike(parser, s);
    if (!like)
        return endWith(like.why());
    s = *like;
    struct RangedOption {
        const char* Name;
        TLimits Limits;
        // A reference, so that assigning option.Value in the loop writes straight into the
        // settings or the options, even though the loop variable is const.
        int32_t& Value;
    };
    for (const RangedOption& option : {RangedOption{"width", GridSizeLimits, s.GridWidth},
                                       RangedOption{"height", GridSizeLimits, s.GridHeight},
                                       RangedOption{"rating", SecurityRatingLimits, s.SystemRating},
                                       RangedOption{"count", CountLimits, options.Count},
                                       RangedOption{"jobs", JobsLimits, options.Jobs}}) {
        const Outcome<int32_t> read = readRanged(parser, option.Name, option.Limits, option.Value);
        if (!read)
            return endWith(read.why());
        option.Value = *read;
    }
    // This has to come after the loop, as --width and --height move the upper limit. By the help
    // text's rule a 40 x 20 grid allows (40 + 20) div 4 = 15 steps, so a default above 15 becomes
    // 15, while --min-steps 16 is refused.
    const TLimits steps = minStepsLimits(s.GridWidth, s.GridHeight);
    // Without --like the default minimum shrinks with a small grid, as the
    // Preferences do; a file's own minimum is kept as it stands.
    if (!parser.isSet("like"))
        s.MinStepsToCPU = std::min(s.MinStepsToCPU, steps.Max);
    const Outcome<int32_t> minSteps = readRanged(parser, "min-steps", steps, s.MinStepsToCPU);
    if (!minSteps)
        return endWith(minSteps.why());
    s.MinStepsToCPU = *minSteps;
    const Outcome<int32_t> securityCode = readCode(parser, s.SystemCode);
    if (!securityCode)
        return endWith(securityCode.why());
    s.SystemCode = *securityCode;
    const Outcome<std::optional<uint32_t>> seed = readSeed(parser, options.Seed);
    if (!seed)
        return endWith(seed.why());
    options.Seed = *seed;
    // These switches can only turn a lock off. One that is already off at this point stays off
    // without them.
    s.LockCode = !parser.isSet("no-lock-code") && s.LockCode;
    s.LockRating = !parser.isSet("no-lock-rating") && s.LockRating;
    return readDestination(parser, std::move(options));
}

} // namespace zelvorn::cli
