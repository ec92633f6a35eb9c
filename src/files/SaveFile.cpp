#include "SaveFile.h"

#include <QDir>
#include <QSaveFile>

namespace zelvorn {

bool SaveAtomically(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                    QString& error) {
    const QString shownPath = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Cannot create %1: %2").arg(shownPath, file.errorString());
        return false;
    }
    QString reason;
    if (!write(file, reason)) {
        file.cancelWriting();
        error = QStringLiteral("Cannot write %1: %2").arg(shownPath, reason);
        return false;
    }
    // commit() flushes through close(), which drops a failed flush and can put a
    // cut-off file in place; flushing here first catches a full disk or a size
    // limit while the previous file is still intact. QSaveFile also keeps the
    // first write error, and asking for it gives the real reason.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        error = QStringLiteral("Cannot write %1: %2").arg(shownPath, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = QStringLiteral("Cannot save %1: %2").arg(shownPath, file.errorString());
        return false;
    }
    return true;
}

} // namespace zelvorn
