/*
 * Writes the recap of the run kept beside a matrix file as Markdown, to standard output or to the
 * file named by --out. The command line, the description language, the matrix and the run are read
 * in that order, and the first that fails ends the command with its own result. The matrix has to
 * come before the run, because the run is read against it. Remarks about the run go to `err`,
 * apart from the recap itself.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "DescriptionLanguageOption.h"
#include "files/RunFile.h"
#include "files/SaveFile.h"
#include "model/Matrix.h"
#include "reports/Recap.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace zelvorn::cli {

// Having no run file is not a failure: an empty Source only brings a message, and the run is
// returned as readRunBeside left it, so a recap is still written. Only a failed read ends the
// command, with ExitFileError.
Outcome<TRun> readRunOf(const QString& matrixPath, const TMatrix& matrix, const QString& program,
                        QTextStream& err) {
    TResult<TRunBeside, QString> beside = readRunBeside(matrixPath, matrix);
    if (!beside.ok())
        return endWith(CommandResult::failed(ExitFileError, beside.why()));
    if (beside->Source.isEmpty())
        err << program << ": no " << QDir::toNativeSeparators(runFilePath(matrixPath))
            << ": the players have been shown nothing\n";
    if (beside->LeftOut > 0)
        err << program << ": warning: " << QDir::toNativeSeparators(beside->Source) << ": "
            << beside->LeftOut
            << " states of cells that are no longer nodes were left out\n";
    // Moving the run out comes last, once the messages above have read what they need from
    // `beside`.
    return std::move(beside->Run);
}

CommandResult runRecap(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes the recap of the run beside a matrix file (IN.run.json, or the old\n"
        "IN.reveal.json) as Markdown: the game master's, or the players' with --players.");
    parser.addHelpOption();
    parser.addOption({"players", "Only what the players may see: no ICE kinds or ratings, no "
                                 "security ratings, notes, hidden nodes or the game master's "
                                 "lines."});
    parser.addOption(descriptionLanguageOption(QStringLiteral("the recap")));
    parser.addOption({"out", "Write the recap to this file instead of standard output.",
                      "OUT.md"});
    parser.addPositionalArgument("IN.mat", "matrix file");
    // The limits 1 and 1 ask for exactly one file, which the unchecked (*files)[0] below relies
    // on.
    const Outcome<QStringList> files = parseCommandLine(parser, arguments, {1, 1, "IN.mat"}, out);
    if (!files.ok())
        return files.why();
    const Outcome<TDescriptionLanguage> language = chosenDescriptionLanguage(parser);
    if (!language.ok())
        return language.why();
    const QString& matrixPath = (*files)[0];
    const Outcome<std::unique_ptr<TMatrix>> matrix = readMatrixFile(matrixPath);
    if (!matrix.ok())
        return matrix.why();
    const Outcome<TRun> run = readRunOf(matrixPath, **matrix, arguments.first(), err);
    if (!run.ok())
        return run.why();
    TRecapOptions options;
    options.Language = *language;
    options.ForPlayers = parser.isSet("players");
    // Only the file name goes into the recap, not its folder: "runs/lab.mat" gives "lab.mat".
    options.SystemName = QFileInfo(matrixPath).fileName().toStdString();
    const std::string recap = recapMarkdown(**matrix, *run, options);
    if (!parser.isSet("out")) {
        out << QString::fromStdString(recap);
        return CommandResult::done();
    }
    // The file gets the recap's bytes as they are, with their length given, while standard output
    // takes them through a QString.
    SaveFile file(parser.value("out"));
    if (!file.save(QByteArrayView(recap.data(), qsizetype(recap.size()))))
        return CommandResult::failed(ExitFileError, file.errorString());
    return CommandResult::done();
}

} // namespace zelvorn::cli
