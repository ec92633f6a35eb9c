#pragma once

#include "model/Matrix.h"
#include "model/Run.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <optional>

namespace zelvorn {

// What a journal holds of the open system: enough to bring it back as it
// was, in one file so that it is written, and replaced, in one piece.
struct JournalContent {
    // What a list of journals shows: read from the head of the file alone.
    struct Label {
        QDateTime Time;     // of the last change
        QString FileName;   // the file the system came from or went to, if any
        QString SystemCode; // empty when the system has none
        // Left at a clean exit, to be offered in Open Recent, rather than by a
        // copy that ended without closing its window.
        bool Kept = false;
    };

    Label About;
    bool Modified = true;
    std::optional<uint32_t> Seed;
    TMatrix Matrix; // the ratings lock included
    TRun Run;
};

// The file: a line naming the format, a line of JSON with the label and the
// sizes of what follows, the system as a .mat file, then its run file.
QByteArray encodeJournal(const JournalContent& content);

class JournalReader {
public:
    // The whole content, or nothing with errorString() set. Nothing is read
    // beyond what a journal of a 99 x 99 system can hold.
    std::optional<JournalContent> read(QIODevice& device);
    std::optional<JournalContent> read(const QString& path);
    // The label alone, for lists.
    std::optional<JournalContent::Label> readLabel(const QString& path);

    const QString& errorString() const { return m_error; }

private:
    struct Head {
        JournalContent::Label About;
        bool Modified = true;
        bool LockRating = true;
        std::optional<uint32_t> Seed;
        qint64 MatrixBytes = 0;
        // False for a journal of the first format, whose run is the reveal
        // sidecar of the cells the players were shown.
        bool HoldsRun = true;
        qint64 RunBytes = 0;
    };
    std::optional<Head> readHead(QIODevice& device);
    bool fail(const QString& reason);

    QString m_error;
};

} // namespace zelvorn
