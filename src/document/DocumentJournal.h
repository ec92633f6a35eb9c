#pragma once

#include "JournalFile.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <memory>

namespace zelvorn {

class MatrixDocument;
class JournalWriter;

// Keeps the open system on disk while it has unsaved changes, so that a crash
// loses at most the last moments: every change of the document (each edit,
// reveal, undo and redo) reaches the journal within a second. Changes that
// come faster than the writes are taken together; the writing happens on a
// thread of its own, so a large system never holds up the window. When the
// document has nothing unsaved, there is no journal.
class DocumentJournal : public QObject {
    Q_OBJECT
public:
    // How long a change waits for others to be written with it.
    static constexpr int GatherMs = 250;

    DocumentJournal(MatrixDocument& document, std::unique_ptr<JournalFile> file,
                    QObject* parent = nullptr);
    // Writes what has not been written yet; the document must still be whole.
    ~DocumentJournal() override;

    // Puts the document's state on disk now, on this thread, after any write
    // under way; with `kept` it becomes a system kept at a clean exit. False
    // with errorString() set when it could not be written.
    bool writeNow(bool kept = false);
    // Whatever is pending, written now, and any write under way finished: the
    // disk holds the document's state when it returns.
    void flush();
    // The journal goes, and stays gone until the next change.
    bool remove();
    // At a clean exit: the journal becomes a kept system (`keep`) or goes
    // (`close`), and follows the document no more.
    bool keep();
    bool close();

    const QString& path() const { return m_file->path(); }
    const QString& errorString() const { return m_error; }

    // Every live journal is written when the process ends by exit() without
    // closing its windows (Qt does so when the display connection is lost).
    static void flushAllAtExit();

private:
    void changed();
    // The job that brings the disk to the document's state: its content, or
    // nothing when the journal should go.
    std::optional<JournalContent> snapshot(bool kept) const;

    MatrixDocument& m_document;
    std::unique_ptr<JournalFile> m_file;
    std::unique_ptr<JournalWriter> m_writer;
    QTimer m_gather;
    QDateTime m_lastChange;
    bool m_pending = false;
    bool m_following = true;
    QString m_error;
};

} // namespace zelvorn
