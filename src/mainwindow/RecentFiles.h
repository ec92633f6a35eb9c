#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

class QSettings;

namespace zelvorn {

// The files last opened or saved, newest first, kept between runs and shared by
// every copy of the program: each change is made to the list as the last copy
// left it, under a lock.
class RecentFiles {
public:
    static constexpr int Capacity = 8;

    explicit RecentFiles(QSettings& settings);

    // Newest first. Files that no longer exist are dropped from the list for good.
    QStringList files();
    // Puts `path` first, once, and forgets what falls beyond the capacity.
    void add(const QString& path);

private:
    // Holds the lock and has read the list as it stands, for as long as it lives.
    class Merge {
    public:
        explicit Merge(QSettings& settings);

    private:
        QLockFile m_lock;
    };

    void store(const QStringList& files);

    QSettings& m_settings;
};

} // namespace zelvorn
