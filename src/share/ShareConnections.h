#pragma once

#include "ShareLimits.h"

#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace zelvorn {

// The listening socket of a sharing run. It bounds what a client can make the
// program hold: how many connections stay open, how much of a request is read
// (the socket stops reading beyond that, so the request never completes), and
// how long a connection may stay open before it becomes a live one.
class ShareConnections : public QTcpServer {
    Q_OBJECT
public:
    explicit ShareConnections(const TShareLimits& limits, QObject* parent = nullptr);

    // The connection with this peer port turned into a live one: no deadline.
    void markLive(quint16 peerPort);
    int openConnections();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void forgetClosed();

    TShareLimits m_limits;
    struct TConnection {
        QPointer<QTcpSocket> Socket;
        quint16 PeerPort = 0;
        bool Live = false;
    };
    QList<TConnection> m_connections;
};

} // namespace zelvorn
