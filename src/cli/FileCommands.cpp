#include "Commands.h"

#include "CommandLine.h"
#include "files/LtgExport.h"
#include "files/MatrixFile.h"
#include "model/Windows1252.h"
#include "reports/Description.h"
#include "reports/SystemSummary.h"

#include <QCommandLineParser>

#include <functional>

namespace zelvorn::cli {

namespace {

// Parses a command that takes exactly the named files, and goes on with them.
TOutcome<QStringList> parseFiles(const QStringList& arguments, const QString& description,
                                 const QStringList& fileNames, QTextStream& out) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    for (const QString& name : fileNames)
        parser.addPositionalArgument(name, name + " file");
    return parseCommandLine(parser, arguments,
                            {fileNames.size(), fileNames.size(), fileNames.join(' ')}, out);
}

// A command that reads one matrix file and prints lines made from it.
TCommandResult printLinesOfFile(const QStringList& arguments, const QString& description,
                                QTextStream& out,
                                const std::function<QStringList(const TMatrix&)>& lines) {
    const TOutcome<QStringList> files = parseFiles(arguments, description, {"IN.mat"}, out);
    if (!files.goesOn())
        return files.end();
    const TOutcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile((*files)[0]);
    if (!matrix.goesOn())
        return matrix.end();
    for (const QString& line : lines(**matrix))
        out << line << "\n";
    return TCommandResult::done();
}

} // namespace

TCommandResult exportLtgReporting(const TMatrix& matrix, const QString& path,
                                  const QString& command, QTextStream& err) {
    const auto warn = [&](TLtgWarning warning, int32_t nodeNumber) {
        err << command << ": warning: " << ltgWarningText(warning) << " (node " << nodeNumber
            << ")\n";
    };
    TLtgWriter writer;
    if (!writer.write(matrix, path, warn))
        return TCommandResult::failed(ExitFileError, writer.errorString());
    if (!writer.blankedNodes().empty())
        err << command << ": warning: " << blankedNodesText(writer.blankedNodes()) << "\n";
    return TCommandResult::done();
}

TCommandResult runLtg(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const TOutcome<QStringList> files =
        parseFiles(arguments, "Exports a matrix file as an LTG file.", {"IN.mat", "OUT.ltg"}, out);
    if (!files.goesOn())
        return files.end();
    const TOutcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile((*files)[0]);
    if (!matrix.goesOn())
        return matrix.end();
    return exportLtgReporting(**matrix, (*files)[1], arguments.first(), err);
}

TCommandResult runDescribe(const QStringList& arguments, QTextStream& out, QTextStream&) {
    return printLinesOfFile(arguments,
                            "Prints the Spanish description of a matrix file, one line per line.",
                            out, [](const TMatrix& matrix) {
                                QStringList lines;
                                for (const std::string& line : descriptionLines(matrix))
                                    lines << fromWindows1252(line);
                                return lines;
                            });
}

TCommandResult runInfo(const QStringList& arguments, QTextStream& out, QTextStream&) {
    return printLinesOfFile(
        arguments, "Sums up a matrix file: grid, nodes, CPU depth, ICE and data value.", out,
        [](const TMatrix& matrix) {
            QStringList lines;
            for (const std::string& line : summaryLines(summarizeSystem(matrix)))
                lines << QString::fromStdString(line);
            return lines;
        });
}

} // namespace zelvorn::cli
