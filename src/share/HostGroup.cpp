#include "HostGroup.h"

#include <QtEndian>

namespace zelvorn {

QByteArray hostGroup(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4) {
        const quint32 bytes = qToBigEndian(v4);
        return QByteArray(reinterpret_cast<const char*>(&bytes), sizeof bytes);
    }
    // Eight bytes of a /64 never equal the four of an IPv4 address.
    const Q_IPV6ADDR v6 = address.toIPv6Address();
    return QByteArray(reinterpret_cast<const char*>(v6.c), 8);
}

} // namespace zelvorn
