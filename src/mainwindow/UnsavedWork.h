#pragma once

#include "document/JournalFolder.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace zelvorn {

class DocumentJournal;
class MatrixDocument;

// What the program keeps of systems with unsaved changes: this copy's own
// journal of the open document, and the systems other copies left, whether
// kept at a clean exit or left by a copy that ended without closing.
class UnsavedWork : public QObject {
    Q_OBJECT
public:
    UnsavedWork(MatrixDocument& document, const QString& dataFolder, QWidget* window);
    // The journal is written to the end: the document must still be whole.
    ~UnsavedWork() override;

    // The systems left by copies no longer running, newest first.
    std::vector<JournalFolder::Left> left() const { return m_folder.left(); }
    // At start: when copies ended without closing, the user chooses what to
    // recover. True when a system was recovered into the document.
    bool offerRecovery();
    // Opens a system that was left, modified, its history starting there; its
    // journal passes into this copy's. False with a message shown when it
    // cannot be read or another copy took it.
    bool recover(const QString& path);
    // Deletes a system that was left; false when another copy holds it.
    bool discard(const QString& path);

    // At a clean exit: a modified system is kept for the next run, otherwise
    // the journal goes. False with errorString() set when it could not be kept.
    bool finish();
    const QString& errorString() const { return m_error; }

    // Writes what is pending now: the program is about to end.
    void flush();
    DocumentJournal* journal() const { return m_journal.get(); }

private:
    // The system the program kept at exit before it had journals, as one.
    void adoptOldKeptSystem(const QString& dataFolder);

    MatrixDocument& m_document;
    QWidget* m_window;
    JournalFolder m_folder;
    std::unique_ptr<DocumentJournal> m_journal;
    QString m_error;
};

} // namespace zelvorn
