#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

namespace zelvorn {

namespace {
const QString Key = QStringLiteral("recentFiles");
} // namespace

RecentFiles::RecentFiles(QSettings& settings) : m_settings(settings) {}

RecentFiles::Merge::Merge(QSettings& settings)
    : m_lock(QFileInfo(settings.fileName()).dir().filePath(QStringLiteral("recent-files.lock"))) {
    // Another copy holds it for a moment at most; should it hang, the list is
    // still better changed than not.
    m_lock.tryLock(2000);
    // What other copies wrote since, read before it is changed.
    settings.sync();
}

QStringList RecentFiles::files() {
    Merge merge(m_settings);
    const QStringList stored = m_settings.value(Key).toStringList();
    QStringList existing;
    for (const QString& path : stored)
        if (QFileInfo::exists(path))
            existing << path;
    if (existing != stored)
        store(existing);
    return existing;
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Merge merge(m_settings);
    QStringList files = m_settings.value(Key).toStringList();
    files.removeAll(absolute);
    files.prepend(absolute);
    store(files.mid(0, Capacity));
}

void RecentFiles::store(const QStringList& files) {
    m_settings.setValue(Key, files);
    m_settings.sync();
}

} // namespace zelvorn
