/*
 * Chooses between the device's text and that of errno, learning Qt's "unknown" wording from a
 * QFile that has done nothing.
 */
#include "FailureReason.h"

#include <QFile>

#include <system_error>

namespace zelvorn {

QString failureReason(const QIODevice& device, int savedErrno) {
    static const QString unknown = QFile().errorString();
    const QString own = device.errorString();
    if (savedErrno != 0 && (own.isEmpty() || own == unknown))
        return QString::fromStdString(std::generic_category().message(savedErrno));
    return own;
}

} // namespace zelvorn
