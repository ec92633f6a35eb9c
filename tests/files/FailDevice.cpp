/*
 * Collects written bytes in memory up to a fixed capacity and then fails, so that writers can be
 * tested against a full disk.
 */
#include "FailDevice.h"

#include <algorithm>

namespace zelvorn::test {

FailDevice::FailDevice(qint64 capacity) : m_capacity(capacity) {
    open(QIODevice::WriteOnly);
}

qint64 FailDevice::readData(char*, qint64) {
    return -1;
}

qint64 FailDevice::writeData(const char* data, qint64 size) {
    const qint64 room = m_capacity - m_written.size();
    if (room <= 0 && size > 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    // With 10 bytes of room, a 16-byte write stores 10 and returns 10.
    const qint64 taken = std::min(size, room);
    m_written.append(data, taken);
    return taken;
}

} // namespace zelvorn::test
