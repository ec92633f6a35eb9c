#pragma once

#include "CommandResult.h"

#include <QStringList>
#include <QTextStream>

namespace zelvorn {
struct TMatrix;
}

namespace zelvorn::cli {

// A command: takes the arguments after the command word, as a command line of
// its own (arguments[0] names the command as typed, "zelvorn-cli ltg"), writes
// what it makes for the user to `out` and its warnings to `err`, and returns
// how it ended.
using TCommand = TCommandResult (*)(const QStringList& arguments, QTextStream& out,
                                    QTextStream& err);

TCommandResult runGenerate(const QStringList& arguments, QTextStream& out, QTextStream& err);
TCommandResult runLtg(const QStringList& arguments, QTextStream& out, QTextStream& err);
TCommandResult runDescribe(const QStringList& arguments, QTextStream& out, QTextStream& err);
TCommandResult runInfo(const QStringList& arguments, QTextStream& out, QTextStream& err);
TCommandResult runJson(const QStringList& arguments, QTextStream& out, QTextStream& err);
// These two draw; only a build with Qt Gui has them.
TCommandResult runMap(const QStringList& arguments, QTextStream& out, QTextStream& err);
TCommandResult runHandout(const QStringList& arguments, QTextStream& out, QTextStream& err);

// Exports `matrix` to `path`, telling `err` of each damaged cell, each warning
// headed by `command`.
TCommandResult exportLtgReporting(const TMatrix& matrix, const QString& path,
                                  const QString& command, QTextStream& err);

} // namespace zelvorn::cli
