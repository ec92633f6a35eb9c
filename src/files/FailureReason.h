#pragma once

#include <QIODevice>
#include <QString>

namespace zelvorn {

// Why the last operation on `device` failed, asked right after the failure with
// the errno it left: the device's own text, or the system's where Qt only says
// "Unknown error" (a write the disk cut short, for one).
QString failureReason(const QIODevice& device, int savedErrno);

} // namespace zelvorn
