#pragma once

#include "model/Result.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>

namespace zelvorn {

// The one way the program writes a file: into a temporary file beside the
// target, every write checked, flushed, and only then put in place, so a failure
// leaves any previous file intact. A failure names the file once and gives the
// system's reason: "Cannot write out/x.mat: No space left on device".
// One object per file; separate objects may save on separate threads.
class SaveFile {
public:
    explicit SaveFile(QString path);

    // `write` writes the whole content to the device it is given and returns
    // false as soon as a write fails.
    bool save(const std::function<bool(QIODevice&)>& write);
    // The same for a writer that can also fail for a reason of its own (an image
    // that cannot be encoded): the reason it fails with is the one given when the
    // device has none.
    bool save(const std::function<TResult<void, QString>(QIODevice&)>& write);
    // Saves `bytes` as the whole content.
    bool save(QByteArrayView bytes);

    const QString& path() const { return m_path; }
    // Empty after a successful save.
    const QString& errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
};

} // namespace zelvorn
