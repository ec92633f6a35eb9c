#pragma once

#include <QStringList>
#include <QTextStream>

namespace zelvorn {
struct TMatrix;
}

namespace zelvorn::cli {

// Exports `matrix` to `path`, telling `err` of each damaged cell and of a
// failure, each line headed by `command`. True when the file was written.
bool exportLtgReporting(const TMatrix& matrix, const QString& path, const QString& command,
                        QTextStream& err);

// Each takes the arguments after the command word, as a command line of its own.
int runGenerate(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runLtg(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runDescribe(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runInfo(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runJson(const QStringList& arguments, QTextStream& out, QTextStream& err);
// These two draw; they are in the drawing library (DrawingCommands.h).
int runMap(const QStringList& arguments, QTextStream& out, QTextStream& err);
int runHandout(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace zelvorn::cli
