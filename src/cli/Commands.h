#pragma once

#include "CommandResult.h"
#include "files/LtgExport.h"
#include "model/Result.h"

#include <QStringList>
#include <QTextStream>

#include "model/Run.h"

namespace zelvorn {
struct TMatrix;
}

namespace zelvorn::cli {

// A command: takes the arguments after the command word, as a command line of
// its own (arguments[0] names the command as typed, "zelvorn-cli ltg"), writes
// what it makes for the user to `out` and its warnings to `err`, and returns
// how it ended.
using CliCommand = CommandResult (*)(const QStringList& arguments, QTextStream& out,
                                     QTextStream& err);

CommandResult runGenerate(const QStringList& arguments, QTextStream& out, QTextStream& err);
CommandResult runLtg(const QStringList& arguments, QTextStream& out, QTextStream& err);
CommandResult runDescribe(const QStringList& arguments, QTextStream& out, QTextStream& err);
CommandResult runInfo(const QStringList& arguments, QTextStream& out, QTextStream& err);
CommandResult runJson(const QStringList& arguments, QTextStream& out, QTextStream& err);
CommandResult runRecap(const QStringList& arguments, QTextStream& out, QTextStream& err);
CommandResult runCheck(const QStringList& arguments, QTextStream& out, QTextStream& err);
// These two draw; only a build with Qt Gui has them.
CommandResult runMap(const QStringList& arguments, QTextStream& out, QTextStream& err);
CommandResult runHandout(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The run beside the matrix file `matrixPath` (its run file, or the old reveal
// file), telling `err` after `program` when there is neither and when states
// were left out; the reason naming the file when the one found cannot be read.
Outcome<TRun> readRunOf(const QString& matrixPath, const TMatrix& matrix, const QString& program,
                        QTextStream& err);

// Saves the .ltg `text` at `path`, telling `err` of each damaged cell before and,
// once saved, of the blanked texts, each warning headed by `command`; on a
// failure, the file and the system's reason.
TResult<void, QString> saveLtgReporting(const TLtgText& text, const QString& path,
                                        const QString& command, QTextStream& err);

} // namespace zelvorn::cli
