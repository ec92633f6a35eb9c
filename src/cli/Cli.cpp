#include "Cli.h"

#include "CommandHelp.h"
#include "Commands.h"

namespace zelvorn::cli {

namespace {
const char* const Usage =
    "Usage: zelvorn-cli <command> [options]\n"
    "\n"
    "Builds, converts and describes matrix systems without the window.\n"
    "\n"
    "Commands:\n"
    "  generate   build one or more random systems and save them as .mat files\n"
    "  ltg        export a .mat file as an .ltg file\n"
    "  describe   print the Spanish description of a .mat file\n"
    "  info       sum up a .mat file: nodes, CPU depth, ICE, data value\n"
    "  json       export a .mat file as JSON for other programs\n"
#ifdef ZELVORN_CLI_HAS_MAP
    "  map        draw the map of a .mat file as a PNG, SVG or PDF file\n"
    "  handout    the printed map and description of a .mat file as one PDF\n"
#endif
    "\n"
    "Run 'zelvorn-cli <command> --help' for the options of a command,\n"
    "'zelvorn-cli --version' for the version of the tool.\n";
} // namespace

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err,
           const TDrawingCommands& drawing) {
    if (arguments.size() < 2) {
        err << Usage;
        return ExitUsage;
    }
    const QString command = arguments.at(1);
    QStringList rest = arguments.mid(1);
    rest[0] = QStringLiteral("zelvorn-cli ") + command;
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        out << Usage;
        return ExitOk;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        out << versionText();
        return ExitOk;
    }
    if (command == QLatin1String("generate"))
        return runGenerate(rest, out, err);
    if (command == QLatin1String("ltg"))
        return runLtg(rest, out, err);
    if (command == QLatin1String("describe"))
        return runDescribe(rest, out, err);
    if (command == QLatin1String("info"))
        return runInfo(rest, out, err);
    if (command == QLatin1String("json"))
        return runJson(rest, out, err);
#ifdef ZELVORN_CLI_HAS_MAP
    if (command == QLatin1String("map") || command == QLatin1String("handout")) {
        const TCommand run = command == QLatin1String("map") ? drawing.Map : drawing.Handout;
        if (run)
            return run(rest, out, err);
        err << "zelvorn-cli: '" << command << "' needs the drawing library, not loaded here\n";
        return ExitFileError;
    }
#else
    (void)drawing;
#endif
    err << "zelvorn-cli: unknown command '" << command << "'\n\n" << Usage;
    return ExitUsage;
}

} // namespace zelvorn::cli
