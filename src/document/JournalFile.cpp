#include "JournalFile.h"

#include "files/SaveFile.h"

#include <QDir>
#include <QFile>

namespace zelvorn {

JournalFile::JournalFile(QString path) : m_path(std::move(path)) {}

bool JournalFile::write(const JournalContent& content) {
    const QByteArray bytes = encodeJournal(content);
    TSaveFile file(m_path);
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
    m_error = QStringLiteral("Cannot remove %1: %2")
                  .arg(QDir::toNativeSeparators(m_path), file.errorString());
    return false;
}

} // namespace zelvorn
