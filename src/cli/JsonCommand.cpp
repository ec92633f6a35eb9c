#include "Commands.h"

#include "Cli.h"
#include "CommandHelp.h"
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
    if (!parser.parse(arguments)) {
        err << arguments.first() << ": " << parser.errorText() << "\n";
        return ExitUsage;
    }
    if (parser.isSet("help")) {
        out << commandHelp(parser, arguments.first());
        return ExitOk;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || files.size() > 2) {
        err << arguments.first() << ": expects IN.mat [OUT.json]\n";
        return ExitUsage;
    }
    TMatrixFileReader reader;
    const std::unique_ptr<TMatrix> matrix = reader.read(files[0]);
    if (!matrix) {
        err << arguments.first() << ": " << reader.errorString() << "\n";
        return ExitFileError;
    }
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
