#include "RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace zelvorn {

namespace {
const QString Key = QStringLiteral("recentFiles");
} // namespace

RecentFiles::RecentFiles(QSettings& settings) : m_settings(settings) {}

QStringList RecentFiles::files() {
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
