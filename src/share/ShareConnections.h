#pragma once

#include "ShareConnection.h"
#include "ShareLimits.h"

#include <QList>
#include <QTcpServer>

namespace zelvorn {

// The listening side of a sharing run and its open connections. Connections
// that have not shown the run's token have a budget of their own: when it is
// full, a newcomer takes the place of the oldest such connection of the host
// that holds the most of them, so that no few hosts keep the players out. A
// connection that showed the token is never closed to make room.
class ShareConnections : public QTcpServer {
    Q_OBJECT
public:
    ShareConnections(const ShareLimits& limits, ShareConnection::Answerer answerer,
                     QObject* parent = nullptr);
    ~ShareConnections() override;

    int openConnections() const { return int(m_connections.size()); }

    // Hands the live connections over to `owner` and forgets them: they end
    // on their own (see ShareConnection::closeLive) and are deleted then.
    QList<ShareConnection*> releaseViewers(QObject* owner);

signals:
    void viewerJoined(zelvorn::ShareConnection* viewer);
    void viewerLeft(zelvorn::ShareConnection* viewer);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // Closes what must go for one more connection to open; false when nothing may.
    bool makeRoom();
    void closeOldestTokenless();
    void forget(ShareConnection* connection);

    ShareLimits m_limits;
    ShareConnection::Answerer m_answerer;
    QList<ShareConnection*> m_connections; // oldest first
};

} // namespace zelvorn
