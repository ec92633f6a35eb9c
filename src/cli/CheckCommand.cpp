/*
 * Runs the system checker over one matrix file and turns its findings into printed text and an
 * exit status; parsing the line and reading the file come first, and whichever of them fails ends
 * the command with its own result.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "files/CheckReport.h"
#include "files/MatrixFile.h"

#include <QCommandLineParser>

namespace zelvorn::cli {

CommandResult runCheck(const QStringList& arguments, QTextStream& out, QTextStream&) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Checks that the links of a matrix file hold its system together: a SAN\n"
        "numbered 1 that reaches every node, one CPU at least the minimal steps away,\n"
        "connectors that join two nodes, node numbers 1 to 32767 used once; warns of\n"
        "connectors that close loops. Prints one line per problem, ROW,COLUMN: text\n"
        "(counted from 0). Ends with status 4 when it finds an error, 0 when it finds\n"
        "none or only warnings.");
    parser.addHelpOption();
    parser.addOption({"json", "Print the problems as a JSON array instead."});
    parser.addPositionalArgument("IN.mat", "matrix file");
    // Exactly one file is accepted, so the (*files)[0] below always exists.
    const Outcome<QStringList> files = parseCommandLine(parser, arguments, {1, 1, "IN.mat"}, out);
    if (!files.ok())
        return files.why();
    const Outcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile((*files)[0]);
    if (!matrix.ok())
        return matrix.why();
    // The first * opens the Outcome, the second the unique_ptr inside it.
    const std::vector<TSystemProblem> problems = checkSystem(**matrix);
    if (parser.isSet("json")) {
        out << QString::fromUtf8(checkReportJson(problems));
    } else {
        for (const QString& line : checkReportLines(problems))
            out << line << "\n";
    }
    // The message stays empty because the problems already went to `out`; warnings alone count as
    // success.
    return hasErrors(problems) ? CommandResult{ExitProblems, QString()} : CommandResult::done();
}

} // namespace zelvorn::cli
