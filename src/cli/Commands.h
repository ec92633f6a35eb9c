#pragma once

#include <QStringList>
#include <QTextStream>

namespace zelvorn {
struct TMatrix;
}

namespace zelvorn::cli {

// Exports `matrix` to `path`, telling `err` of each damaged cell and of a
// failure, each line headed by `command`. True when the file was written.
bool ExportLtgReporting(const TMatrix& matrix, const QString& path, const QString& command,
                        QTextStream& err);

// Each takes the arguments after the command word, as a command line of its own.
int RunGenerate(const QStringList& arguments, QTextStream& out, QTextStream& err);
int RunLtg(const QStringList& arguments, QTextStream& out, QTextStream& err);
int RunDescribe(const QStringList& arguments, QTextStream& out, QTextStream& err);
int RunInfo(const QStringList& arguments, QTextStream& out, QTextStream& err);
int RunJson(const QStringList& arguments, QTextStream& out, QTextStream& err);
// These two draw; they are in the drawing library (DrawingCommands.h).
int RunMap(const QStringList& arguments, QTextStream& out, QTextStream& err);
int RunHandout(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace zelvorn::cli
