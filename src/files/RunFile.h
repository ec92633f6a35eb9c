#pragma once

#include "model/Matrix.h"
#include "model/Result.h"
#include "model/Run.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace zelvorn {

// The run of a system lives beside its .mat file, in NAME.run.json, and holds
// what NAME.reveal.json held before it:
//   {"format": {"name": "zelvorn-run", "version": 1}, "width": 30, "height": 30,
//    "revealed": [[row, column], ...],
//    "runners": [{"name": "Kira", "letter": "K", "colour": "#d62728", "at": [row, column]}],
//    "currentRunner": 0,
//    "clock": {"segments": 10, "thresholds": [{"name": "Suspicious", "segment": 4}, ...],
//              "shownToPlayers": false},
//    "alert": 0, "round": 1,
//    "nodes": [{"at": [row, column], "visited": true, "copied": [1, 3], "note": "..."}],
//    "events": [{"kind": "brokenIn", "on": true, "round": 3, "time": 1799999999,
//                "runner": "Kira", "at": [row, column], "node": {"type": 2, ...}}, ...]}
// "at" is null for a runner standing nowhere; a node lists only what is set.
// Events hold what happened, never a sentence: the window and the recap word
// them in their language.
inline constexpr const char* RunJsonFormatName = "zelvorn-run";
inline constexpr int RunJsonFormatVersion = 1;

// NAME.mat gives NAME.run.json; a name without the .mat ending gets the run
// file's ending added.
QString runFilePath(const QString& matrixPath);

// The most bytes a run file may take: more than the writer makes of a run at
// every bound (the events, the texts). Readers refuse anything larger before
// reading it.
qint64 runFileSizeLimit();

// The run file's text for `run` on a grid of `settings`' size.
QByteArray runJson(const TRun& run, const TSettings& settings);

class RunFileReader {
public:
    // The run of a file made for `matrix`'s grid. False with errorString() set,
    // and `run` untouched, when the text is not such a run file, was made for
    // another grid, names cells outside it, is not UTF-8, or goes past the
    // bounds of a run. The state of a cell that is no longer a node, and a
    // runner standing on one, are left out, which leftOut() counts.
    bool read(QIODevice& device, const TMatrix& matrix, TRun& run);
    // As above; errors name the file.
    bool read(const QString& path, const TMatrix& matrix, TRun& run);
    const QString& errorString() const { return m_error; }
    // Node states and runners' places the last read left out.
    int leftOut() const { return m_leftOut; }

private:
    QString m_error;
    int m_leftOut = 0;
};

class RunFileWriter {
public:
    // Written atomically: a failure leaves any previous file at `path` intact.
    bool write(const TRun& run, const TSettings& settings, const QString& path);
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

// The run kept beside a system's file.
struct TRunBeside {
    TRun Run;
    QString Source;  // the file it came from; empty when there was none
    int LeftOut = 0; // as RunFileReader::leftOut()
};

// The run beside `matrixPath`: its run file; without one, the cells its old
// NAME.reveal.json shows, in an empty run; without either, an empty run. The
// reason, naming the file, when the file found cannot be read.
TResult<TRunBeside, QString> readRunBeside(const QString& matrixPath, const TMatrix& matrix);

// Moves a run file that could not be read out of the way of the next save,
// as NAME.run.json.unreadable (or .unreadable.2, .3 … when that is taken),
// and gives where it went; the reason, naming the file, when it cannot.
TResult<QString, QString> setAsideUnreadableRunFile(const QString& runPath);

} // namespace zelvorn
