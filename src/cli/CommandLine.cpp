/*
 * Steps shared by the commands: parsing arguments and reading a matrix file. Both return either a
 * value or the result to end with, so the caller can pass it on.
 */
#include "CommandLine.h"

#include "CommandHelp.h"
#include "files/MatrixFile.h"

namespace zelvorn::cli {

TOutcome<QStringList> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                       const TFileArguments& files, QTextStream& out) {
    if (!parser.parse(arguments))
        return endWith(TCommandResult::failed(ExitUsage, parser.errorText()));
    // Tested before the files are counted, so help works without a file name.
    if (parser.isSet("help")) {
        out << commandHelp(parser, arguments.first());
        return endWith(TCommandResult::done());
    }
    const qsizetype count = parser.positionalArguments().size();
    // Both bounds are inclusive; 1 and 1 demand exactly one file.
    if (count < files.Least || count > files.Most)
        return endWith(
            TCommandResult::failed(ExitUsage, QStringLiteral("expects ") + files.Expects));
    return parser.positionalArguments();
}

TOutcome<std::unique_ptr<TMatrix>> readMatrixFile(const QString& path) {
    TMatrixFileReader reader;
    std::unique_ptr<TMatrix> matrix = reader.read(path);
    if (!matrix)
        return endWith(TCommandResult::failed(ExitFileError, reader.errorString()));
    return matrix;
}

} // namespace zelvorn::cli
