#include "Cli.h"
#include "CommandHelp.h"
#include "GenerateOptions.h"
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

// Reads options one at a time: each returns false after writing the message of
// its refusal, whose exit status status() then gives.
class TOptionReader {
public:
    TOptionReader(const QCommandLineParser& parser, QTextStream& err)
        : m_parser(parser), m_err(err) {}

    int status() const { return m_status; }

    // A whole number option within `limits`; the message names the option and its range.
    bool ranged(const QString& name, TLimits limits, int32_t& value) {
        if (!m_parser.isSet(name))
            return true;
        bool ok = false;
        const int read = m_parser.value(name).toInt(&ok);
        if (ok && limits.allows(read)) {
            value = read;
            return true;
        }
        refuse(ExitUsage) << "--" << name << " must be a whole number from " << limits.Min << " to "
                          << limits.Max << " (got '" << m_parser.value(name) << "')\n";
        return false;
    }

    bool code(int32_t& value) {
        if (!m_parser.isSet("code"))
            return true;
        const QStringList names = {"blue", "green", "orange", "red"};
        const int index = names.indexOf(m_parser.value("code").toLower());
        if (index >= 0) {
            value = index;
            return true;
        }
        refuse(ExitUsage) << "--code must be blue, green, orange or red (got '"
                          << m_parser.value("code") << "')\n";
        return false;
    }

    bool seed(std::optional<uint32_t>& value) {
        if (!m_parser.isSet("seed"))
            return true;
        bool ok = false;
        const uint seed = m_parser.value("seed").toUInt(&ok);
        if (ok) {
            value = seed;
            return true;
        }
        refuse(ExitUsage) << "--seed must be a whole number from 0 to 4294967295 (got '"
                          << m_parser.value("seed") << "')\n";
        return false;
    }

    // The settings and seed of --system-code, which no other option may also set.
    bool systemCode(TGenerateOptions& options) {
        if (!m_parser.isSet("system-code"))
            return true;
        QStringList clashes;
        for (const char* name : {"seed", "width", "height", "min-steps", "code", "rating",
                                 "no-lock-code", "no-lock-rating", "like"})
            if (m_parser.isSet(name))
                clashes << QStringLiteral("--") + name;
        if (!clashes.isEmpty()) {
            refuse(ExitUsage) << "--system-code carries the seed and every setting; leave out "
                              << clashes.join(", ") << "\n";
            return false;
        }
        const TSystemCodeReading reading =
            readSystemCode(m_parser.value("system-code").toStdString());
        if (!reading.Code) {
            refuse(ExitUsage) << "--system-code: " << QString::fromStdString(reading.Error)
                              << "\n";
            return false;
        }
        options.Settings = reading.Code->Settings;
        options.Seed = reading.Code->Seed;
        return true;
    }

    // The settings of the file named by --like.
    bool like(TSettings& settings) {
        if (!m_parser.isSet("like"))
            return true;
        TMatrixFileReader reader;
        const std::unique_ptr<TMatrix> like = reader.read(m_parser.value("like"));
        if (!like) {
            refuse(ExitFileError) << reader.errorString() << "\n";
            return false;
        }
        settings = like->Settings;
        settings.LockRating = true; // not kept in the file
        return true;
    }

    // Refuses unless `holds`; the caller writes the message.
    bool check(bool holds, int status) {
        if (!holds)
            refuse(status);
        return holds;
    }

private:
    QTextStream& refuse(int status) {
        m_status = status;
        m_err << "zelvorn-cli generate: ";
        return m_err;
    }

    const QCommandLineParser& m_parser;
    QTextStream& m_err;
    int m_status = ExitOk;
};

} // namespace

TGenerateRequest parseGenerateArguments(const QStringList& arguments, QTextStream& out,
                                        QTextStream& err) {
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        err << "zelvorn-cli generate: " << parser.errorText() << "\n";
        return {std::nullopt, ExitUsage};
    }
    if (parser.isSet("help")) {
        out << commandHelp(parser, arguments.first());
        return {std::nullopt, ExitOk};
    }

    TGenerateOptions options;
    options.Jobs = defaultJobs();
    TSettings& s = options.Settings;
    TOptionReader read(parser, err);
    const TGenerateRequest refused{std::nullopt, ExitUsage};
    if (!read.check(parser.positionalArguments().isEmpty(), ExitUsage)) {
        err << "unexpected argument '" << parser.positionalArguments().first() << "'\n";
        return refused;
    }
    if (!read.systemCode(options) || !read.like(s) ||
        !read.ranged("width", GridSizeLimits, s.GridWidth) ||
        !read.ranged("height", GridSizeLimits, s.GridHeight) ||
        !read.ranged("rating", SecurityRatingLimits, s.SystemRating) ||
        !read.ranged("count", CountLimits, options.Count) ||
        !read.ranged("jobs", JobsLimits, options.Jobs))
        return {std::nullopt, read.status()};
    const TLimits steps = minStepsLimits(s.GridWidth, s.GridHeight);
    // Without --like the default minimum shrinks with a small grid, as the
    // Preferences do; a file's own minimum is kept as it stands.
    if (!parser.isSet("like"))
        s.MinStepsToCPU = std::min(s.MinStepsToCPU, steps.Max);
    if (!read.ranged("min-steps", steps, s.MinStepsToCPU) || !read.code(s.SystemCode) ||
        !read.seed(options.Seed))
        return {std::nullopt, read.status()};
    s.LockCode = !parser.isSet("no-lock-code") && s.LockCode;
    s.LockRating = !parser.isSet("no-lock-rating") && s.LockRating;
    options.OutFile = parser.value("out");
    options.OutDir = parser.value("out-dir");
    options.Ltg = parser.isSet("ltg");

    if (!read.check(!options.Ltg || !options.OutFile.isEmpty() || !options.OutDir.isEmpty(),
                    ExitUsage)) {
        err << "--ltg needs --out or --out-dir\n";
        return refused;
    }
    if (!read.check(options.OutFile.isEmpty() || options.OutDir.isEmpty(), ExitUsage)) {
        err << "give either --out or --out-dir, not both\n";
        return refused;
    }
    if (!read.check(options.OutFile.isEmpty() || options.Count == 1, ExitUsage)) {
        err << "--count above 1 needs --out-dir (one file per system)\n";
        return refused;
    }
    if (!read.check(options.OutDir.isEmpty() || QDir(options.OutDir).exists(), ExitFileError)) {
        err << options.OutDir << ": no such folder\n";
        return {std::nullopt, ExitFileError};
    }
    return {options, ExitOk};
}

} // namespace zelvorn::cli
