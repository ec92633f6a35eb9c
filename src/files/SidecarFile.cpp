/*
 * Works out the path of a file kept beside a matrix file, and reads files with a size cap and with
 * errors that name the path.
 */
#include "SidecarFile.h"

#include "FailureReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; the tool keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::SidecarFile)
};
} // namespace

// The ending is compared without regard to case, so "a/B.MAT" with ".x" gives "a/B.x".
QString sidecarPath(const QString& matrixPath, const QString& ending) {
    static const QString MatrixEnding = QStringLiteral(".mat");
    QString base = matrixPath;
    if (base.endsWith(MatrixEnding, Qt::CaseInsensitive))
        base.chop(MatrixEnding.size());
    return base + ending;
}

std::optional<QByteArray> readAtMost(QIODevice& device, qint64 limit) {
    if (!device.isSequential() && device.size() - device.pos() > limit)
        return std::nullopt;
    // The extra byte tells a full device from an overfull one: with a limit of 10 it asks for 11,
    // and getting 11 means too much.
    QByteArray bytes = device.read(limit + 1);
    if (bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

bool readFileNamed(const QString& path, QString& error,
                   const std::function<bool(QIODevice&)>& read) {
    QFile file(path);
    // Cleared so that a stale errno is not reported as the reason.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        error = Words::tr("Cannot read %1: %2")
                    .arg(QDir::toNativeSeparators(path), failureReason(file, errno));
        return false;
    }
    if (read(file))
        return true;
    error = Words::tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), error);
    return false;
}

} // namespace zelvorn
