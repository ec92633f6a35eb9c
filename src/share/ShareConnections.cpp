#include "ShareConnections.h"

#include <QTimer>

namespace zelvorn {

ShareConnections::ShareConnections(const TShareLimits& limits, QObject* parent)
    : QTcpServer(parent), m_limits(limits) {}

void ShareConnections::forgetClosed() {
    m_connections.removeIf([](const TConnection& connection) {
        return !connection.Socket ||
               connection.Socket->state() == QAbstractSocket::UnconnectedState;
    });
}

int ShareConnections::openConnections() {
    forgetClosed();
    return int(m_connections.size());
}

void ShareConnections::markLive(quint16 peerPort) {
    for (TConnection& connection : m_connections)
        if (connection.Socket && connection.PeerPort == peerPort)
            connection.Live = true;
}

void ShareConnections::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (openConnections() >= m_limits.MaxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->setReadBufferSize(m_limits.MaxRequestBytes);
    m_connections.append({socket, socket->peerPort(), false});
    const QPointer<QTcpSocket> watched(socket);
    const quint16 peerPort = socket->peerPort();
    QTimer::singleShot(m_limits.RequestDeadline, this, [this, watched, peerPort] {
        if (!watched)
            return;
        for (const TConnection& connection : std::as_const(m_connections))
            if (connection.Socket == watched && connection.PeerPort == peerPort && connection.Live)
                return;
        watched->abort();
    });
    addPendingConnection(socket);
}

} // namespace zelvorn
