/*
 * Exports a matrix file as JSON to a file or to the output stream, chosen by how many file names
 * the line gives.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "files/MatrixFile.h"
#include "files/SystemJson.h"

#include <QCommandLineParser>

namespace zelvorn::cli {

CommandResult runJson(const QStringList& arguments, QTextStream& out, QTextStream&) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Exports a matrix file as JSON (UTF-8, keys in a fixed order, described by\n"
        "docs/system.schema.json): to OUT.json, or to standard output without it.");
    parser.addHelpOption();
    parser.addPositionalArgument("IN.mat", "matrix file");
    parser.addPositionalArgument("OUT.json", "JSON file (optional)", "[OUT.json]");
    const Outcome<QStringList> files =
        parseCommandLine(parser, arguments, {1, 2, "IN.mat [OUT.json]"}, out);
    if (!files.ok())
        return files.why();
    const Outcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile((*files)[0]);
    if (!matrix.ok())
        return matrix.why();
    // The parser lets through one or two names, so a size of 1 means OUT.json was left out and
    // index 1 must not be read.
    if (files->size() == 1) {
        // The bytes are UTF-8 and the stream takes text, so they are decoded first.
        out << QString::fromUtf8(systemJson(**matrix));
        return CommandResult::done();
    }
    SystemJsonWriter writer;
    if (!writer.write(**matrix, (*files)[1]))
        return CommandResult::failed(ExitFileError, writer.errorString());
    return CommandResult::done();
}

} // namespace zelvorn::cli
