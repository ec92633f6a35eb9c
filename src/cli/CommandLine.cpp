/*
 * Holds the two steps commands open with, parsing the line and reading the matrix, each giving a
 * value to go on with or the result that ends the command.
 */
#include "CommandLine.h"

#include "CommandHelp.h"
#include "files/MatrixFile.h"

namespace zelvorn::cli {

Outcome<QStringList> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                      const FileArguments& files, QTextStream& out) {
    // Unlike process(), parse() does not exit the program on an error.
    if (!parser.parse(arguments))
        return endWith(CommandResult::failed(ExitUsage, parser.errorText()));
    // Tested before the file count, so --help works without naming a file.
    if (parser.isSet("help")) {
        out << commandHelp(parser, arguments.first());
        return endWith(CommandResult::done());
    }
    const qsizetype count = parser.positionalArguments().size();
    if (count < files.Least || count > files.Most)
        return endWith(
            CommandResult::failed(ExitUsage, QStringLiteral("expects ") + files.Expects));
    return parser.positionalArguments();
}

Outcome<std::unique_ptr<TMatrix>> readMatrixFile(const QString& path) {
    MatrixFileReader reader;
    std::unique_ptr<TMatrix> matrix = reader.read(path);
    if (!matrix)
        return endWith(CommandResult::failed(ExitFileError, reader.errorString()));
    return matrix;
}

} // namespace zelvorn::cli
