#include "ShareConnections.h"

#include <QTcpSocket>

namespace zelvorn {

ShareConnections::ShareConnections(const ShareLimits& limits, ShareConnection::Answerer answerer,
                                   QObject* parent)
    : QTcpServer(parent), m_limits(limits), m_answerer(std::move(answerer)) {
    // A host that reconnects as fast as it is turned away must not crowd the
    // others' connections out of the queue the system keeps before they are taken.
    setListenBacklogSize(1024);
}

ShareConnections::~ShareConnections() {
    // Nothing is told of connections that end with the run.
    for (ShareConnection* connection : std::exchange(m_connections, {})) {
        connection->disconnect(this);
        delete connection;
    }
}

bool ShareConnections::admits(const QHostAddress& from) const {
    if (m_connections.size() >= m_limits.MaxConnections)
        return false;
    // Live connections are bounded by the seats for viewers, which need the token.
    const auto waiting = std::count_if(
        m_connections.begin(), m_connections.end(), [&from](const ShareConnection* connection) {
            return !connection->isLive() && connection->peerAddress() == from;
        });
    return waiting < m_limits.MaxConnectionsPerAddress;
}

void ShareConnections::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    auto* connection = new ShareConnection(socket, m_limits, m_answerer, this);
    if (!admits(connection->peerAddress())) {
        delete connection; // closes the socket unread
        return;
    }
    m_connections.append(connection);
    connect(connection, &ShareConnection::becameLive, this, &ShareConnections::viewerJoined);
    connect(connection, &ShareConnection::ended, this, &ShareConnections::forget);
}

void ShareConnections::forget(ShareConnection* connection) {
    if (!m_connections.removeOne(connection))
        return;
    if (connection->isLive())
        emit viewerLeft(connection);
    connection->deleteLater();
}

} // namespace zelvorn
