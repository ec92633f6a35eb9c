#include "Commands.h"

#include "Cli.h"
#include "CommandLine.h"
#include "files/MatrixFile.h"
#include "model/Windows1252.h"
#include "printing/Handout.h"
#include "reports/Description.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace zelvorn::cli {

int runHandout(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes the pages the Print dialog prints with all its choices, the map page with\n"
        "node numbers and ICE marks and then the description pages, into one PDF, on A4\n"
        "(Letter where the locale measures in inches) as a printer of Qt's own lays it out.");
    parser.addHelpOption();
    parser.addPositionalArgument("IN.mat", "matrix file");
    parser.addPositionalArgument("OUT.pdf", "PDF file");
    if (const auto status = parseCommandLine(parser, arguments, {2, 2, "IN.mat OUT.pdf"}, out, err))
        return *status;
    const QStringList files = parser.positionalArguments();
    if (QFileInfo(files[1]).suffix().toLower() != QLatin1String("pdf")) {
        err << arguments.first() << ": a handout is a PDF file: name it .pdf (got '" << files[1]
            << "')\n";
        return ExitUsage;
    }
    const std::unique_ptr<TMatrix> matrix = readMatrixFile(arguments.first(), files[0], err);
    if (!matrix)
        return ExitFileError;
    QStringList description;
    for (const std::string& line : descriptionLines(*matrix))
        description << fromWindows1252(line);
    THandoutWriter writer;
    if (!writer.write(*matrix, description, THandoutContents{}, THandoutPaper::fallbackPaper(),
                      files[1])) {
        err << arguments.first() << ": " << writer.errorString() << "\n";
        return ExitFileError;
    }
    return ExitOk;
}

} // namespace zelvorn::cli
