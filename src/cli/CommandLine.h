#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <optional>

namespace zelvorn {
struct TMatrix;
}

namespace zelvorn::cli {

// How many files a command takes on its line, and how its usage error names
// them ("IN.mat [OUT.json]").
struct TFileArguments {
    qsizetype Least;
    qsizetype Most;
    QString Expects;
};

// Parses a command's line (arguments[0] names the command) with `parser`, which
// holds the command's options. Returns the exit status when the command ends
// here, with its help shown or a usage error told; nothing when it goes on with
// the files in parser.positionalArguments().
std::optional<int> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                    const TFileArguments& files, QTextStream& out,
                                    QTextStream& err);

// The system in the matrix file `path`; nothing when it cannot be read, and the
// reason told on `err` after `command`.
std::unique_ptr<TMatrix> readMatrixFile(const QString& command, const QString& path,
                                        QTextStream& err);

} // namespace zelvorn::cli
