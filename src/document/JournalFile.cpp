#include "JournalFile.h"

#include "files/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::Journal)
};
} // namespace

JournalFile::JournalFile(QString path) : m_path(std::move(path)) {}

bool JournalFile::write(const JournalContent& content) {
    const QByteArray bytes = encodeJournal(content);
    SaveFile file(m_path);
    const bool saved = file.save([&](QIODevice& device) { return writeBytes(device, bytes); });
    m_error = file.errorString();
    return saved;
}

bool JournalFile::writeBytes(QIODevice& device, const QByteArray& bytes) {
    return device.write(bytes) == bytes.size();
}

bool JournalFile::remove() {
    QFile file(m_path);
    if (!file.exists() || file.remove()) {
        m_error.clear();
        return true;
    }
    m_error =
        Words::tr("Cannot remove %1: %2").arg(QDir::toNativeSeparators(m_path), file.errorString());
    return false;
}

} // namespace zelvorn
