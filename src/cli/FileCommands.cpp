/*
 * Runs the LTG export, the description and the summary of a matrix file, each taking its arguments
 * and output streams and giving back a CommandResult. All three follow one path: set up a parser,
 * parse the line into a list of file names, load the matrix from the first of them, then save or
 * print. Whichever step fails hands its own result back at once, so later steps can rely on the
 * values before them. Nothing is kept between calls.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "DescriptionLanguageOption.h"
#include "files/LtgExport.h"
#include "files/MatrixFile.h"
#include "files/SaveFile.h"
#include "reports/SystemSummary.h"

#include <QCommandLineParser>

namespace zelvorn::cli {

namespace {

// Sets `parser` up for a command that takes exactly the named files.
void expectFiles(QCommandLineParser& parser, const QString& description,
                 const QStringList& fileNames) {
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    for (const QString& name : fileNames)
        parser.addPositionalArgument(name, name + " file");
}

// Parses a command that takes exactly the named files, and goes on with them.
Outcome<QStringList> parseFiles(QCommandLineParser& parser, const QStringList& arguments,
                                const QStringList& fileNames, QTextStream& out) {
    // The same number is given as minimum and maximum, so one file too few or too many is refused;
    // for the LTG export that is 2 and 2, with "IN.mat OUT.ltg" as the usage text.
    return parseCommandLine(parser, arguments,
                            {fileNames.size(), fileNames.size(), fileNames.join(' ')}, out);
}

void printLines(const QStringList& lines, QTextStream& out) {
    for (const QString& line : lines)
        out << line << "\n";
}

} // namespace

// Damage warnings go out before the save, so they appear even when it fails; the note on blanked
// nodes follows only once the file is saved. Neither changes the result: warnings leave it a
// success.
TResult<void, QString> saveLtgReporting(const TLtgText& text, const QString& path,
                                        const QString& command, QTextStream& err) {
    for (const TLtgDamage& damage : text.Damaged)
        err << command << ": warning: " << ltgWarningText(damage.Warning) << " (node "
            << damage.NodeNumber << ")\n";
    SaveFile file(path);
    if (!file.save(text.Bytes))
        return failure(file.errorString());
    if (!text.BlankedNodes.empty())
        err << command << ": warning: " << blankedNodesText(text.BlankedNodes) << "\n";
    return {};
}

CommandResult runLtg(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    const QStringList fileNames = {"IN.mat", "OUT.ltg"};
    expectFiles(parser, "Exports a matrix file as an LTG file.", fileNames);
    const Outcome<QStringList> files = parseFiles(parser, arguments, fileNames, out);
    if (!files.ok())
        return files.why();
    const Outcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile((*files)[0]);
    if (!matrix.ok())
        return matrix.why();
    // Element 0 of the arguments is the command's name, used as the prefix of each warning line,
    // while the file names come from the parsed list.
    const TResult<void, QString> saved =
        saveLtgReporting(ltgText(**matrix), (*files)[1], arguments.first(), err);
    if (!saved.ok())
        return CommandResult::failed(ExitFileError, saved.why());
    return CommandResult::done();
}

CommandResult runDescribe(const QStringList& arguments, QTextStream& out, QTextStream&) {
    QCommandLineParser parser;
    expectFiles(parser,
                "Prints the description of a matrix file, one line per line: in Spanish as the\n"
                "window writes it, or in English.",
                {"IN.mat"});
    // The option must be registered before the line is parsed, or --language would be refused as
    // unknown.
    parser.addOption(descriptionLanguageOption());
    const Outcome<QStringList> files = parseFiles(parser, arguments, {"IN.mat"}, out);
    if (!files.ok())
        return files.why();
    // A wrong language is told before the file is opened.
    const Outcome<TDescriptionLanguage> language = chosenDescriptionLanguage(parser);
    if (!language.ok())
        return language.why();
    const Outcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile((*files)[0]);
    if (!matrix.ok())
        return matrix.why();
    printLines(descriptionOf(**matrix, *language), out);
    return CommandResult::done();
}

CommandResult runInfo(const QStringList& arguments, QTextStream& out, QTextStream&) {
    QCommandLineParser parser;
    expectFiles(parser, "Sums up a matrix file: grid, nodes, CPU depth, ICE and data value.",
                {"IN.mat"});
    const Outcome<QStringList> files = parseFiles(parser, arguments, {"IN.mat"}, out);
    if (!files.ok())
        return files.why();
    const Outcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile((*files)[0]);
    if (!matrix.ok())
        return matrix.why();
    QStringList lines;
    for (const std::string& line : summaryLines(summarizeSystem(**matrix)))
        lines << QString::fromStdString(line);
    printLines(lines, out);
    return CommandResult::done();
}

} // namespace zelvorn::cli
