#include "Commands.h"

#include "Cli.h"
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

// Parses a command that takes exactly the named files; returns them, or stops
// with an exit status in `status`.
QStringList parseFiles(const QStringList& arguments, const QString& description,
                       const QStringList& fileNames, QTextStream& out, QTextStream& err,
                       int& status) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    for (const QString& name : fileNames)
        parser.addPositionalArgument(name, name + " file");
    const TFileArguments files{fileNames.size(), fileNames.size(), fileNames.join(' ')};
    status = parseCommandLine(parser, arguments, files, out, err).value_or(-1);
    return status < 0 ? parser.positionalArguments() : QStringList();
}

// A command that reads one matrix file and prints lines made from it.
int printLinesOfFile(const QStringList& arguments, const QString& description, QTextStream& out,
                     QTextStream& err, const std::function<QStringList(const TMatrix&)>& lines) {
    int status = 0;
    const QStringList files = parseFiles(arguments, description, {"IN.mat"}, out, err, status);
    if (status >= 0)
        return status;
    const std::unique_ptr<TMatrix> matrix = readMatrixFile(arguments.first(), files[0], err);
    if (!matrix)
        return ExitFileError;
    for (const QString& line : lines(*matrix))
        out << line << "\n";
    return ExitOk;
}

} // namespace

bool exportLtgReporting(const TMatrix& matrix, const QString& path, const QString& command,
                        QTextStream& err) {
    const auto warn = [&](TLtgWarning warning, int32_t nodeNumber) {
        err << command << ": warning: " << ltgWarningText(warning) << " (node " << nodeNumber
            << ")\n";
    };
    TLtgWriter writer;
    if (writer.write(matrix, path, warn)) {
        if (!writer.blankedNodes().empty())
            err << command << ": warning: " << blankedNodesText(writer.blankedNodes()) << "\n";
        return true;
    }
    err << command << ": " << writer.errorString() << "\n";
    return false;
}

int runLtg(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    int status = 0;
    const QStringList files = parseFiles(arguments, "Exports a matrix file as an LTG file.",
                                         {"IN.mat", "OUT.ltg"}, out, err, status);
    if (status >= 0)
        return status;
    const std::unique_ptr<TMatrix> matrix = readMatrixFile(arguments.first(), files[0], err);
    if (!matrix)
        return ExitFileError;
    return exportLtgReporting(*matrix, files[1], arguments.first(), err) ? ExitOk : ExitFileError;
}

int runDescribe(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    return printLinesOfFile(arguments,
                            "Prints the Spanish description of a matrix file, one line per line.",
                            out, err, [](const TMatrix& matrix) {
                                QStringList lines;
                                for (const std::string& line : descriptionLines(matrix))
                                    lines << fromWindows1252(line);
                                return lines;
                            });
}

int runInfo(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    return printLinesOfFile(
        arguments, "Sums up a matrix file: grid, nodes, CPU depth, ICE and data value.", out, err,
        [](const TMatrix& matrix) {
            QStringList lines;
            for (const std::string& line : summaryLines(summarizeSystem(matrix)))
                lines << QString::fromStdString(line);
            return lines;
        });
}

} // namespace zelvorn::cli
