#pragma once

#include "ShareConnection.h"
#include "ShareLimits.h"

#include <QList>
#include <QTcpServer>

namespace zelvorn {

// The listening side of a sharing run and its open connections. It bounds how
// many connections stay open, and how many of them one address may hold
// before it is live, so that one host cannot keep the players out.
class ShareConnections : public QTcpServer {
    Q_OBJECT
public:
    ShareConnections(const ShareLimits& limits, ShareConnection::Answerer answerer,
                     QObject* parent = nullptr);
    ~ShareConnections() override;

    int openConnections() const { return int(m_connections.size()); }

signals:
    void viewerJoined(zelvorn::ShareConnection* viewer);
    void viewerLeft(zelvorn::ShareConnection* viewer);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    bool admits(const QHostAddress& from) const;
    void forget(ShareConnection* connection);

    ShareLimits m_limits;
    ShareConnection::Answerer m_answerer;
    QList<ShareConnection*> m_connections;
};

} // namespace zelvorn
