#pragma once

#include "model/Matrix.h"
#include "model/RevealSet.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace zelvorn {

// Which cells the players were shown lives beside the system's .mat file, in
// NAME.reveal.json, so that the .mat format stays as it is:
//   {"format": {"name": "zelvorn-reveal", "version": 1},
//    "width": 30, "height": 30, "revealed": [[row, column], ...]}
// with the revealed cells in row-major order.
inline constexpr const char* RevealJsonFormatName = "zelvorn-reveal";
inline constexpr int RevealJsonFormatVersion = 1;

// NAME.mat gives NAME.reveal.json; a name without the .mat ending gets the
// sidecar's ending added.
QString revealFilePath(const QString& matrixPath);

// The most bytes a sidecar for a grid of `settings`' size may take: every cell
// revealed, with room for any layout of the text. Readers refuse anything
// larger before reading it.
qint64 revealFileSizeLimit(const TSettings& settings);

// The sidecar's text for the revealed cells of `matrix`'s grid.
QByteArray revealJson(const TRevealSet& revealed, const TSettings& settings);

class RevealFileReader {
public:
    // The revealed cells of a sidecar made for a grid of `settings`' size. False
    // with errorString() set, and `revealed` untouched, when the text is not
    // such a sidecar, was made for another grid size, or is larger than any
    // sidecar of that grid can be.
    bool read(QIODevice& device, const TSettings& settings, TRevealSet& revealed);
    // As above; errors name the file.
    bool read(const QString& path, const TSettings& settings, TRevealSet& revealed);
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

class RevealFileWriter {
public:
    // Written atomically: a failure leaves any previous file at `path` intact.
    bool write(const TRevealSet& revealed, const TSettings& settings, const QString& path);
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace zelvorn
