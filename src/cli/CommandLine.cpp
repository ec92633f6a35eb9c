#include "CommandLine.h"

#include "Cli.h"
#include "CommandHelp.h"
#include "files/MatrixFile.h"

namespace zelvorn::cli {

std::optional<int> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                    const TFileArguments& files, QTextStream& out,
                                    QTextStream& err) {
    if (!parser.parse(arguments)) {
        err << arguments.first() << ": " << parser.errorText() << "\n";
        return ExitUsage;
    }
    if (parser.isSet("help")) {
        out << commandHelp(parser, arguments.first());
        return ExitOk;
    }
    const qsizetype count = parser.positionalArguments().size();
    if (count < files.Least || count > files.Most) {
        err << arguments.first() << ": expects " << files.Expects << "\n";
        return ExitUsage;
    }
    return std::nullopt;
}

std::unique_ptr<TMatrix> readMatrixFile(const QString& command, const QString& path,
                                        QTextStream& err) {
    TMatrixFileReader reader;
    std::unique_ptr<TMatrix> matrix = reader.read(path);
    if (!matrix)
        err << command << ": " << reader.errorString() << "\n";
    return matrix;
}

} // namespace zelvorn::cli
