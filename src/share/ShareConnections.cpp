#include "ShareConnections.h"

#include <QHash>
#include <QTcpSocket>

#include <algorithm>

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

QList<ShareConnection*> ShareConnections::releaseViewers(QObject* owner) {
    QList<ShareConnection*> viewers;
    for (ShareConnection* connection : QList<ShareConnection*>(m_connections)) {
        if (!connection->isLive())
            continue;
        m_connections.removeOne(connection);
        connection->disconnect(this);
        connection->setParent(owner);
        connect(connection, &ShareConnection::ended, connection, &QObject::deleteLater);
        viewers.append(connection);
    }
    return viewers;
}

void ShareConnections::closeOldestTokenless() {
    QHash<QByteArray, int> held;
    int most = 0;
    for (const ShareConnection* connection : m_connections)
        if (!connection->showedToken())
            most = std::max(most, ++held[connection->host()]);
    // The oldest of the host that holds the most; of several such hosts, the
    // one whose oldest connection is older.
    const auto oldest = std::find_if(m_connections.begin(), m_connections.end(),
                                     [&](const ShareConnection* connection) {
                                         return !connection->showedToken() &&
                                                held.value(connection->host()) == most;
                                     });
    if (oldest != m_connections.end())
        (*oldest)->abort(); // which takes it off the list
}

bool ShareConnections::makeRoom() {
    const auto tokenless = std::count_if(m_connections.begin(), m_connections.end(),
                                         [](const ShareConnection* connection) {
                                             return !connection->showedToken();
                                         });
    if (tokenless >= m_limits.MaxTokenlessConnections ||
        (m_connections.size() >= m_limits.MaxConnections && tokenless > 0))
        closeOldestTokenless();
    return m_connections.size() < m_limits.MaxConnections;
}

void ShareConnections::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    auto* connection = new ShareConnection(socket, m_limits, m_answerer, this);
    if (!makeRoom()) {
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
