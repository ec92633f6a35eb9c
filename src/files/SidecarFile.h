#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

namespace zelvorn {

// What the files kept beside a system's .mat file (the reveal file, the run
// file) share.

// NAME.mat gives NAME followed by `ending`; a name without the .mat ending
// gets `ending` added.
QString sidecarPath(const QString& matrixPath, const QString& ending);

// The device's bytes from where it stands, or nothing when there are more
// than `limit`: told by the size where the device knows it, else by reading
// no more than one byte past the limit, never the whole of a huge file.
std::optional<QByteArray> readAtMost(QIODevice& device, qint64 limit);

// Opens `path` and hands it to `read`, which reads it or puts why not in
// `error`; either failure ends in `error` naming the file: "Cannot read PATH:
// reason".
bool readFileNamed(const QString& path, QString& error,
                   const std::function<bool(QIODevice&)>& read);

} // namespace zelvorn
