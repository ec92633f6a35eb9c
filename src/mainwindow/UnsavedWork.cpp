/*
 * Ties the open document to a journal in this copy's own folder entry and deals with the journals
 * other copies left. The constructor claims the entry, and only then turns a system kept in the
 * older form into a journal, so that it turns up with the others in left(). offerRecovery() lets
 * the user pick among those and goes through recover() and discard(), which both take the
 * journal's lock before touching it. finish() settles this copy's journal at exit. When no entry
 * could be claimed, m_journal stays null, and the methods that use it check for that.
 */
#include "UnsavedWork.h"

#include "UnsavedSystem.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/RecoverWorkDialog.h"
#include "document/DocumentJournal.h"
#include "document/MatrixDocument.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace zelvorn {

namespace {
const QString Caption = QStringLiteral("Zelvorn");
} // namespace

UnsavedWork::UnsavedWork(MatrixDocument& document, const QString& dataFolder, QWidget* window)
    : QObject(window), m_document(document), m_window(window), m_folder(dataFolder) {
    const QString own = m_folder.claimOwn();
    // Without a folder for journals the program still runs; it only cannot
    // keep what a crash would lose.
    if (!own.isEmpty()) {
        m_journal = std::make_unique<DocumentJournal>(document, std::make_unique<JournalFile>(own));
        adoptOldKeptSystem(dataFolder);
    }
}

UnsavedWork::~UnsavedWork() = default;

void UnsavedWork::adoptOldKeptSystem(const QString& dataFolder) {
    QSettings memory(QDir(dataFolder).filePath(QStringLiteral("zelvorn.ini")),
                     QSettings::IniFormat);
    UnsavedSystem old(dataFolder, memory);
    const std::optional<UnsavedSystem::Kept> kept = old.kept();
    if (!kept)
        return;
    std::unique_ptr<TMatrix> matrix = old.read();
    // An unreadable system stays where it is, so the next start tries again.
    if (!matrix)
        return;
    JournalContent content;
    content.About = {kept->Time, kept->FileName, QString(), true};
    content.Matrix = *matrix;
    content.Run.Revealed = old.readRevealed(*matrix);
    // A journal of its own, which no running copy holds.
    JournalFolder adopted(dataFolder);
    const QString path = adopted.claimOwn();
    // The old files go only after the new journal is written; a failed claim or write leaves them
    // for the next start.
    if (!path.isEmpty() && JournalFile(path).write(content))
        old.discard();
}

bool UnsavedWork::offerRecovery() {
    std::vector<JournalFolder::Left> left = m_folder.left();
    // Systems kept at a clean exit wait in Open Recent without asking.
    std::erase_if(left, [](const JournalFolder::Left& one) { return one.About.Kept; });
    if (left.empty())
        return false;
    QList<RecoverWorkDialog::Entry> entries;
    for (const JournalFolder::Left& one : left)
        entries.append({one.About.FileName, one.About.Time, one.About.SystemCode});
    bool recovered = false;
    // `entries` is built in the order of `left`, so the dialog's index picks the path. After a
    // deletion the later systems move down: with three left, deleting index 0 makes the former 1
    // the new 0.
    RecoverWorkDialog dialog(
        entries, [&](int index) { return recovered = recover(left[size_t(index)].Path); },
        [&](int index) {
            if (!discard(left[size_t(index)].Path))
                return false;
            left.erase(left.begin() + index);
            return true;
        },
        m_window);
    dialog.exec();
    return recovered;
}

bool UnsavedWork::recover(const QString& path) {
    // Held until the function returns, so that no other copy can take the journal while it is
    // read, copied and removed.
    const std::unique_ptr<QLockFile> lock = JournalFolder::lockLeft(path);
    if (!lock) {
        MessageBoxes::show(m_window, MessageBoxes::Icon::Error, Caption,
                           tr("Another copy of the program has opened this system."));
        return false;
    }
    JournalReader reader;
    std::optional<JournalContent> content = reader.read(path);
    if (!content) {
        MessageBoxes::show(m_window, MessageBoxes::Icon::Error, Caption, reader.errorString());
        return false;
    }
    m_document.openUnsaved(content->Matrix, content->Run, content->About.FileName,
                           content->Seed);
    // It is in our journal before it leaves its own.
    if (m_journal && m_journal->writeNow())
        QFile::remove(path);
    // True even when the old journal stays behind, because this copy has no journal or could not
    // write it: the document holds the system already.
    return true;
}

bool UnsavedWork::discard(const QString& path) {
    const std::unique_ptr<QLockFile> lock = JournalFolder::lockLeft(path);
    // The lock is tested first, so a journal that another copy holds is not removed. Both failures
    // show the same message.
    if (!lock || !QFile::remove(path)) {
        MessageBoxes::show(m_window, MessageBoxes::Icon::Error, Caption,
                           tr("Cannot delete %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

// Without a journal nothing can be kept, so the exit counts as clean only when the document has no
// changes to lose.
bool UnsavedWork::finish() {
    if (!m_journal) {
        m_error = m_folder.errorString();
        return !m_document.isModified();
    }
    const bool done = m_document.isModified() ? m_journal->keep() : m_journal->close();
    // Copied after keep() or close(), so that it tells of the call just made.
    m_error = m_journal->errorString();
    return done;
}

// Without a journal there is nothing pending, and the call does nothing.
void UnsavedWork::flush() {
    if (m_journal)
        m_journal->flush();
}

} // namespace zelvorn
