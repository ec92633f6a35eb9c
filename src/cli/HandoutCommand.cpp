/*
 * Writes a matrix file as a PDF handout: checks the command line, the output name and the
 * language, loads the matrix, then hands it with its description to the HandoutWriter. These usage
 * checks come before the matrix is read, so a wrong line is told without opening the input.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "DescriptionLanguageOption.h"
#include "files/MatrixFile.h"
#include "printing/Handout.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace zelvorn::cli {

CommandResult runHandout(const QStringList& arguments, QTextStream& out, QTextStream&) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes the pages the Print dialog prints with all its choices, the map page with\n"
        "node numbers and ICE marks and then the description pages, into one PDF, on A4\n"
        "(Letter where the locale measures in inches) as a printer of Qt's own lays it out.");
    parser.addHelpOption();
    parser.addOption(descriptionLanguageOption());
    parser.addPositionalArgument("IN.mat", "matrix file");
    parser.addPositionalArgument("OUT.pdf", "PDF file");
    const Outcome<QStringList> files =
        parseCommandLine(parser, arguments, {2, 2, "IN.mat OUT.pdf"}, out);
    if (!files.ok())
        return files.why();
    const QString& pdf = (*files)[1];
    // Only what follows the last dot counts, in upper or lower case: map.v2.PDF passes, while
    // map.pdf.txt is refused for its txt.
    if (QFileInfo(pdf).suffix().toLower() != QLatin1String("pdf"))
        return CommandResult::failed(
            ExitUsage, QStringLiteral("a handout is a PDF file: name it .pdf (got '%1')").arg(pdf));
    const Outcome<TDescriptionLanguage> language = chosenDescriptionLanguage(parser);
    if (!language.ok())
        return language.why();
    const Outcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile((*files)[0]);
    if (!matrix.ok())
        return matrix.why();
    const QStringList description = descriptionOf(**matrix, *language);
    HandoutContents contents;
    // The description above is already in this language; setting both from one choice keeps them
    // the same.
    contents.Language = *language;
    HandoutWriter writer;
    if (!writer.write(**matrix, description, contents, HandoutPaper::fallbackPaper(), pdf))
        return CommandResult::failed(ExitFileError, writer.errorString());
    return CommandResult::done();
}

} // namespace zelvorn::cli
