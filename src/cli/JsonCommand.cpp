#include "Commands.h"

#include "Cli.h"
#include "CommandLine.h"
#include "files/MatrixFile.h"
#include "files/SystemJson.h"

#include <QCommandLineParser>

namespace zelvorn::cli {

int runJson(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Exports a matrix file as JSON (UTF-8, keys in a fixed order, described by\n"
        "docs/system.schema.json): to OUT.json, or to standard output without it.");
    parser.addHelpOption();
    parser.addPositionalArgument("IN.mat", "matrix file");
    parser.addPositionalArgument("OUT.json", "JSON file (optional)", "[OUT.json]");
    if (const auto status =
            parseCommandLine(parser, arguments, {1, 2, "IN.mat [OUT.json]"}, out, err))
        return *status;
    const QStringList files = parser.positionalArguments();
    const std::unique_ptr<TMatrix> matrix = readMatrixFile(arguments.first(), files[0], err);
    if (!matrix)
        return ExitFileError;
    if (files.size() == 1) {
        out << QString::fromUtf8(systemJson(*matrix));
        return ExitOk;
    }
    TSystemJsonWriter writer;
    if (!writer.write(*matrix, files[1])) {
        err << arguments.first() << ": " << writer.errorString() << "\n";
        return ExitFileError;
    }
    return ExitOk;
}

} // namespace zelvorn::cli
