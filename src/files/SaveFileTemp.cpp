// Stand-in for SaveFile.cpp until it lands; drop this file when it does.
#include "SaveFile.h"

#include <QDir>
#include <QSaveFile>

namespace zelvorn {

bool SaveAtomically(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                    QString& error) {
    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Cannot save %1: %2").arg(shown, file.errorString());
        return false;
    }
    if (!write(file, error)) {
        file.cancelWriting();
        return false;
    }
    // commit() flushes through close(), which drops a failed flush of the last
    // buffered bytes and would put a cut-off file in place; flush first and check.
    if (!file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        error = QStringLiteral("Cannot save %1: %2").arg(shown, file.errorString());
        return false;
    }
    return true;
}

} // namespace zelvorn
