#pragma once

#include "JournalContent.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace zelvorn {

// The journals of every copy of the program that shares a data folder. Each
// running copy holds a lock on its own journal for as long as it runs; a
// journal whose lock nobody holds (its copy ended, cleanly or not) is left for
// the user to recover. Nothing here touches a journal whose lock another copy
// holds.
class JournalFolder {
public:
    // A journal some copy left behind.
    struct Left {
        QString Path;
        JournalContent::Label About;
    };

    explicit JournalFolder(const QString& dataFolder);

    // A new journal for this copy, locked until the object goes; empty with
    // errorString() set when the folder cannot hold one. What writes cut short
    // by the end of other copies left behind goes then.
    QString claimOwn();
    const QString& ownPath() const { return m_ownPath; }

    // The journals no running copy holds, newest first, that can be read.
    std::vector<Left> left() const;

    // Locks a journal that was left, for the time of taking it over or deleting
    // it; null when a running copy holds it.
    static std::unique_ptr<QLockFile> lockLeft(const QString& journalPath);

    const QString& errorString() const { return m_error; }

private:
    void removeLeftovers() const;

    QString m_folder;
    QString m_ownPath;
    std::unique_ptr<QLockFile> m_ownLock;
    QString m_error;
};

} // namespace zelvorn
