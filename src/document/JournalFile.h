#pragma once

#include "JournalContent.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace zelvorn {

// One journal on disk, written in one piece through the program's one save
// path: a write that fails, however far it got, leaves the journal before it.
class JournalFile {
public:
    explicit JournalFile(QString path);
    virtual ~JournalFile() = default;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    bool write(const JournalContent& content);
    // True when no journal is left, also when there was none.
    bool remove();

    const QString& path() const { return m_path; }
    // Why the last write or removal failed; empty after one that did not.
    const QString& errorString() const { return m_error; }

protected:
    // Puts the encoded journal on the device the save path opened. Tests put a
    // device that fails part way here.
    virtual bool writeBytes(QIODevice& device, const QByteArray& bytes);

private:
    QString m_path;
    QString m_error;
};

} // namespace zelvorn
