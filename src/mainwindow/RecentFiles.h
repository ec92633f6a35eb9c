#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace zelvorn {

// The files last opened or saved, newest first, kept between runs.
class RecentFiles {
public:
    static constexpr int Capacity = 8;

    explicit RecentFiles(QSettings& settings);

    // Newest first. Files that no longer exist are dropped from the list for good.
    QStringList files();
    // Puts `path` first, once, and forgets what falls beyond the capacity.
    void add(const QString& path);

private:
    void store(const QStringList& files);

    QSettings& m_settings;
};

} // namespace zelvorn
