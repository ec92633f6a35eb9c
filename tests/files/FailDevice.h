#pragma once

#include <QByteArray>
#include <QIODevice>

namespace zelvorn::test {

// A write-only device that takes `capacity` bytes and then fails, the way a full
// disk does: the write that crosses the limit is short, every later one fails.
class FailDevice final : public QIODevice {
public:
    explicit FailDevice(qint64 capacity);

    const QByteArray& written() const { return m_written; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 m_capacity;
    QByteArray m_written;
};

} // namespace zelvorn::test
