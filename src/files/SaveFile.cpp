#include "SaveFile.h"

#include "FailureReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::SaveFile)
};

// Qt reports a write that the disk cut short without a reason of its own, while
// the system call that cut it short said why (ENOSPC, EFBIG): keep that errno.
class ReasonKeepingSaveFile final : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

    // errno of the first failed write, flush or commit; 0 when none said why.
    int savedErrno() const { return m_errno; }

    bool flushKeepingReason() {
        return keepReason([this] { return flush(); });
    }
    bool commitKeepingReason() {
        return keepReason([this] { return commit(); });
    }

protected:
    qint64 writeData(const char* data, qint64 length) override {
        errno = 0;
        const qint64 written = QSaveFile::writeData(data, length);
        if (written != length && m_errno == 0)
            m_errno = errno;
        return written;
    }

private:
    template <typename Step> bool keepReason(Step step) {
        errno = 0;
        const bool done = step();
        if (!done && m_errno == 0)
            m_errno = errno;
        return done;
    }

    int m_errno = 0;
};

} // namespace

SaveFile::SaveFile(QString path) : m_path(std::move(path)) {}

bool SaveFile::save(const std::function<bool(QIODevice&)>& write) {
    return save([&write](QIODevice& device) -> TResult<void, QString> {
        if (!write(device))
            return failure(QString());
        return {};
    });
}

bool SaveFile::save(const std::function<TResult<void, QString>(QIODevice&)>& write) {
    m_error.clear();
    ReasonKeepingSaveFile file(m_path);
    QString writersReason;
    const auto fail = [&] {
        const bool deviceFailed = file.error() != QFileDevice::NoError || file.savedErrno() != 0;
        m_error =
            Words::tr("Cannot write %1: %2")
                .arg(QDir::toNativeSeparators(m_path), deviceFailed || writersReason.isEmpty()
                                                           ? failureReason(file, file.savedErrno())
                                                           : writersReason);
        return false;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int openErrno = errno;
        m_error = Words::tr("Cannot write %1: %2")
                      .arg(QDir::toNativeSeparators(m_path), failureReason(file, openErrno));
        return false;
    }
    // commit() flushes through close(), which drops a failed flush and could put a
    // cut-off file in place; flushing here first catches a full disk or a size
    // limit while the previous file is still intact. QSaveFile keeps the first
    // write error, so a writer that went on after one is caught too.
    const TResult<void, QString> written = write(file);
    if (!written)
        writersReason = written.why();
    if (!written || file.error() != QFileDevice::NoError || !file.flushKeepingReason() ||
        file.error() != QFileDevice::NoError) {
        fail();
        file.cancelWriting();
        return false;
    }
    if (!file.commitKeepingReason())
        return fail();
    return true;
}

bool SaveFile::save(QByteArrayView bytes) {
    return save([bytes](QIODevice& device) {
        return device.write(bytes.data(), bytes.size()) == bytes.size();
    });
}

} // namespace zelvorn
