/*
 * Writes a document's unsaved state to a journal file from a worker thread, or removes the journal
 * when nothing is unsaved. A change signal starts a timer; when it fires, a snapshot is taken and
 * handed to the writer, which holds at most one waiting job. Immediate writes and removals skip
 * the timer and run on the calling thread. Both ways claim the file through the writer's busy
 * flag, so two jobs do not use it at once.
 */
#include "DocumentJournal.h"

#include "MatrixDocument.h"

#include <QUndoStack>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace zelvorn {

// The thread that writes: it takes the newest job only, so a job replaced
// before it began is never written.
class JournalWriter {
public:
    using Job = std::optional<JournalContent>; // nothing: remove the journal

    // The thread member is declared last, so the mutex, the condition and the flags exist before
    // run() starts using them.
    explicit JournalWriter(JournalFile& file) : m_file(file), m_thread([this] { run(); }) {}
    ~JournalWriter() {
        {
            std::lock_guard lock(m_mutex);
            // A job still waiting is not lost: run() returns only when it wakes and finds m_next
            // empty.
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void submit(Job job) {
        {
            std::lock_guard lock(m_mutex);
            m_next = std::move(job);
        }
        m_wake.notify_all();
    }

    // Returns once nothing waits and nothing is being written.
    void waitIdle() {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_next && !m_busy; });
    }

    // Does `job` on the calling thread once the write under way is done; a job
    // still waiting is dropped, `job` being newer.
    bool runHere(const Job& job, QString& error) {
        std::unique_lock lock(m_mutex);
        m_next.reset();
        m_wake.wait(lock, [this] { return !m_busy; });
        // Claims the file, so the mutex can be released during the slow write and submit() need
        // not wait for the disk.
        m_busy = true;
        lock.unlock();
        const bool done = perform(job);
        // Read while m_busy is still set, before the worker can start another job on the same
        // file.
        error = m_file.errorString();
        lock.lock();
        m_busy = false;
        m_wake.notify_all();
        return done;
    }

private:
    bool perform(const Job& job) { return job ? m_file.write(*job) : m_file.remove(); }

    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return (m_next && !m_busy) || m_stopping; });
            if (!m_next)
                return;
            Job job = std::move(*m_next);
            m_next.reset();
            m_busy = true;
            lock.unlock();
            // Runs unlocked, so a newer job may arrive meanwhile; the next wait checks its
            // condition first and picks that job up without needing another wake-up.
            perform(job);
            lock.lock();
            m_busy = false;
            m_wake.notify_all();
        }
    }

    JournalFile& m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_next;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

namespace {
std::mutex liveMutex;
std::vector<DocumentJournal*>& liveJournals() {
    static std::vector<DocumentJournal*> journals;
    return journals;
}
} // namespace

DocumentJournal::DocumentJournal(MatrixDocument& document, std::unique_ptr<JournalFile> file,
                                 QObject* parent)
    : QObject(parent), m_document(document), m_file(std::move(file)),
      m_writer(std::make_unique<JournalWriter>(*m_file)) {
    m_gather.setSingleShot(true);
    m_gather.setInterval(GatherMs);
    connect(&m_gather, &QTimer::timeout, this, [this] {
        m_pending = false;
        // The snapshot is taken here, not in the worker, which is handed only the finished job.
        m_writer->submit(snapshot(false));
    });
    connect(&document, &MatrixDocument::changed, this, &DocumentJournal::changed);
    connect(&document, &MatrixDocument::fileNameChanged, this, &DocumentJournal::changed);
    connect(&document, &MatrixDocument::modificationChanged, this, &DocumentJournal::changed);
    connect(document.undoStack(), &QUndoStack::indexChanged, this, &DocumentJournal::changed);
    std::lock_guard lock(liveMutex);
    // This call creates the static list before the exit handler is registered, and exit works in
    // reverse order, so the handler runs while the list still exists. The static flag keeps a list
    // that empties and fills again from registering twice.
    if (liveJournals().empty()) {
        static const bool registered = std::atexit(&DocumentJournal::flushAllAtExit) == 0;
        Q_UNUSED(registered);
    }
    liveJournals().push_back(this);
}

DocumentJournal::~DocumentJournal() {
    {
        std::lock_guard lock(liveMutex);
        // Leaves the list before anything is torn down, so the exit handler cannot reach a
        // half-destroyed journal.
        std::erase(liveJournals(), this);
    }
    flush();
    m_writer.reset();
}

void DocumentJournal::flushAllAtExit() {
    std::lock_guard lock(liveMutex);
    for (DocumentJournal* journal : liveJournals())
        journal->flush();
}

void DocumentJournal::changed() {
    if (!m_following)
        return;
    m_lastChange = QDateTime::currentDateTime();
    m_pending = true;
    // A running timer is not restarted, or steady editing could put the write off forever. Changes
    // at 0, 100 and 200 ms go out together at about 250 ms.
    if (!m_gather.isActive())
        m_gather.start();
}

std::optional<JournalContent> DocumentJournal::snapshot(bool kept) const {
    // A kept journal is written even for an unmodified document; otherwise no content means that
    // the journal is to be removed.
    if (!kept && !m_document.isModified())
        return std::nullopt;
    JournalContent content;
    content.About.Time = m_lastChange.isValid() ? m_lastChange : QDateTime::currentDateTime();
    content.About.FileName = m_document.fileName();
    content.About.SystemCode = m_document.systemCode();
    content.About.Kept = kept;
    content.Modified = m_document.isModified();
    content.Seed = m_document.seed();
    content.Matrix = m_document.matrix();
    content.Run = m_document.run();
    return content;
}

bool DocumentJournal::writeNow(bool kept) {
    // The state is about to be written in full, so the timer has nothing left to do.
    m_gather.stop();
    m_pending = false;
    return m_writer->runHere(snapshot(kept), m_error);
}

void DocumentJournal::flush() {
    // Once the timer has fired nothing is pending, yet the job may still be waiting or being
    // written, hence the wait in the other branch.
    if (m_pending)
        writeNow();
    else
        m_writer->waitIdle();
}

bool DocumentJournal::remove() {
    m_gather.stop();
    m_pending = false;
    return m_writer->runHere(std::nullopt, m_error);
}

} // namespace zelvorn

namespace zelvorn {

bool DocumentJournal::keep() {
    // While this is off, changed() ignores the document's signals. After a successful write
    // nothing becomes pending again, so the flush in the destructor leaves the kept journal as it
    // is.
    m_following = false;
    // Refused, the exit does not happen: the journal goes on as before.
    m_following = !writeNow(true);
    return !m_following;
}

bool DocumentJournal::close() {
    m_following = false;
    // A failed removal turns following back on, as in keep().
    m_following = !remove();
    return !m_following;
}

} // namespace zelvorn
