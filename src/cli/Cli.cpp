/*
 * Dispatches a command line through one table, which serves the usage text, the lookup by name and
 * the question whether a command draws. runCli answers the help and version words itself, hands a
 * known command its arguments, and writes the reason in the result to the error stream before
 * returning the status. An entry added to the table is therefore listed and runnable with no other
 * change here.
 */
#include "Cli.h"

#include "CommandHelp.h"
#include "Commands.h"

#include <iterator>

namespace zelvorn::cli {

namespace {

struct CommandEntry {
    const char* Name;
    const char* Summary; // its line in the tool's usage
    CliCommand Run;
    // Entries that leave this out get false, so a drawing command must say true.
    bool Draws = false;
};

// The commands in the order the usage lists them.
const CommandEntry Commands[] = {
    {"generate", "build one or more random systems and save them as .mat files", &runGenerate},
    {"ltg", "export a .mat file as an .ltg file", &runLtg},
    {"describe", "print the Spanish description of a .mat file", &runDescribe},
    {"info", "sum up a .mat file: nodes, CPU depth, ICE, data value", &runInfo},
    {"json", "export a .mat file as JSON for other programs", &runJson},
    {"recap", "write the recap of the run beside a .mat file as Markdown", &runRecap},
    {"check", "list the problems of the system in a .mat file: links, CPU, numbers", &runCheck},
#ifdef ZELVORN_CLI_HAS_MAP
    {"map", "draw the map of a .mat file as a PNG, SVG or PDF file", &runMap, true},
    {"handout", "the printed map and description of a .mat file as one PDF", &runHandout, true},
#endif
};

// The match is exact and case-sensitive: "Check" finds nothing. The result points into the static
// table, or is null for an unknown name.
const CommandEntry* findCommand(const QString& name) {
    for (const CommandEntry& command : Commands)
        if (name == QLatin1String(command.Name))
            return &command;
    return nullptr;
}

QString usage() {
    QString text = QStringLiteral("Usage: zelvorn-cli <command> [options]\n"
                                  "\n"
                                  "Builds, converts and describes matrix systems without the "
                                  "window.\n"
                                  "\n"
                                  "Commands:\n");
    // The width -10 pads each name on the right so that the summaries line up: "ltg" gets seven
    // spaces, then the one in the pattern. A longer name than ten characters would push its
    // summary out of line.
    for (const CommandEntry& command : Commands)
        text += QStringLiteral("  %1 %2\n")
                    .arg(QLatin1String(command.Name), -10)
                    .arg(QLatin1String(command.Summary));
    return text + QStringLiteral("\n"
                                 "Run 'zelvorn-cli <command> --help' for the options of a "
                                 "command,\n"
                                 "'zelvorn-cli --version' for the version of the tool.\n");
}

// Each line of a failure's reason after the name of what failed.
void report(const CommandResult& result, const QString& command, QTextStream& err) {
    // Splitting an empty message would still give one empty line, so a successful command would
    // print its bare name.
    if (result.Message.isEmpty())
        return;
    for (const QString& line : result.Message.split(QLatin1Char('\n')))
        err << command << ": " << line << "\n";
}

} // namespace

bool commandDraws(const QString& command) {
    const CommandEntry* entry = findCommand(command);
    return entry && entry->Draws;
}

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.size() < 2) {
        err << usage();
        return ExitUsage;
    }
    const QString command = arguments.at(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        out << usage();
        return ExitOk;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        out << versionText();
        return ExitOk;
    }
    const CommandEntry* entry = findCommand(command);
    if (!entry) {
        err << "zelvorn-cli: unknown command '" << command << "'\n\n" << usage();
        return ExitUsage;
    }
    // The command word moves to index 0 and is replaced by the name as typed: "zelvorn-cli check
    // a.mat" leaves "zelvorn-cli check" and "a.mat". The parser skips that first entry as a
    // program name, and error lines begin with it.
    QStringList rest = arguments.mid(1);
    rest[0] = QStringLiteral("zelvorn-cli ") + command;
    const CommandResult result = entry->Run(rest, out, err);
    report(result, rest[0], err);
    return result.Status;
}

} // namespace zelvorn::cli
