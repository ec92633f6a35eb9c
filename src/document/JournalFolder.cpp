#include "JournalFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::Journal)
};

const QString Ending = QStringLiteral(".journal");

std::unique_ptr<QLockFile> lockFor(const QString& journalPath) {
    auto lock = std::make_unique<QLockFile>(journalPath + QStringLiteral(".lock"));
    // A copy holds its lock for as long as it runs: only a lock whose process
    // has ended is stale, never one that is merely old.
    lock->setStaleLockTime(0);
    return lock;
}
} // namespace

JournalFolder::JournalFolder(const QString& dataFolder)
    : m_folder(QDir(dataFolder).filePath(QStringLiteral("journals"))) {}

QString JournalFolder::claimOwn() {
    if (!QDir().mkpath(m_folder)) {
        m_error = Words::tr("Cannot create %1").arg(QDir::toNativeSeparators(m_folder));
        return QString();
    }
    const QString path =
        QDir(m_folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + Ending);
    std::unique_ptr<QLockFile> lock = lockFor(path);
    if (!lock->tryLock(0)) {
        m_error = Words::tr("Cannot lock %1").arg(QDir::toNativeSeparators(path));
        return QString();
    }
    m_ownLock = std::move(lock);
    m_ownPath = path;
    m_error.clear();
    return path;
}

std::unique_ptr<QLockFile> JournalFolder::lockLeft(const QString& journalPath) {
    std::unique_ptr<QLockFile> lock = lockFor(journalPath);
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

std::vector<JournalFolder::Left> JournalFolder::left() const {
    std::vector<Left> found;
    const QStringList names =
        QDir(m_folder).entryList({QStringLiteral("*") + Ending}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = QDir(m_folder).filePath(name);
        if (path == m_ownPath || !lockLeft(path))
            continue;
        JournalReader reader;
        if (std::optional<JournalContent::Label> label = reader.readLabel(path))
            found.push_back({path, *label});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Left& a, const Left& b) { return a.About.Time > b.About.Time; });
    return found;
}

} // namespace zelvorn
