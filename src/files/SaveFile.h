#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

namespace zelvorn {

// Writes `path` through a temporary file beside it that replaces the target only
// once `write` succeeded and everything reached the disk, so a failed save leaves
// the previous file intact. `write` returns false (and sets `error`) to abandon.
bool SaveAtomically(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                    QString& error);

} // namespace zelvorn
