#pragma once

#include "CommandResult.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace zelvorn {
struct TMatrix;
}

namespace zelvorn::cli {

// How many files a command takes on its line, and how its usage error names
// them ("IN.mat [OUT.json]").
struct FileArguments {
    qsizetype Least;
    qsizetype Most;
    QString Expects;
};

// Parses a command's line (arguments[0] names the command) with `parser`, which
// holds the command's options, and goes on with the files it names; the command
// ends here with its help shown on `out`, or with a usage error.
Outcome<QStringList> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                      const FileArguments& files, QTextStream& out);

// The system in the matrix file `path`, or the reason it cannot be read.
Outcome<std::unique_ptr<TMatrix>> readMatrixFile(const QString& path);

} // namespace zelvorn::cli
