#include "Commands.h"

#include "Cli.h"
#include "CommandLine.h"
#include "files/CheckReport.h"

#include <QCommandLineParser>

namespace zelvorn::cli {

int runCheck(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Checks that the links of a matrix file hold its system together: a SAN\n"
        "numbered 1 that reaches every node, one CPU at least the minimal steps away,\n"
        "connectors that join two nodes, node numbers 1 to 32767 used once. Prints\n"
        "one line per problem, ROW,COLUMN: text (counted from 0). Exits with 4 when\n"
        "it finds an error, 0 when it finds none or only warnings.");
    parser.addHelpOption();
    parser.addOption({"json", "Print the problems as a JSON array instead."});
    parser.addPositionalArgument("IN.mat", "matrix file");
    if (const auto status = parseCommandLine(parser, arguments, {1, 1, "IN.mat"}, out, err))
        return *status;
    const std::unique_ptr<TMatrix> matrix =
        readMatrixFile(arguments.first(), parser.positionalArguments().first(), err);
    if (!matrix)
        return ExitFileError;
    const std::vector<TSystemProblem> problems = checkSystem(*matrix);
    if (parser.isSet("json")) {
        out << QString::fromUtf8(checkReportJson(problems));
    } else {
        for (const QString& line : checkReportLines(problems))
            out << line << "\n";
    }
    return hasErrors(problems) ? ExitProblems : ExitOk;
}

} // namespace zelvorn::cli
