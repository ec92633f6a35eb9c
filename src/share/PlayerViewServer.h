#pragma once

#include "ShareLimits.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace zelvorn {

class PlayerPictureSource;
class ShareConnection;
class ShareConnections;
class SharedPageHandler;

// Shares the players' picture with their browsers on the local network while it
// runs: a page, its script, the current picture and a live connection that
// pushes every new picture. Every request needs the token of the run; the
// server runs in the program's event loop and never reads a file on a request.
//
// GET /?t=TOKEN            the page
// GET /player.js?t=TOKEN   its script
// GET /picture.svg?t=TOKEN the current picture
// GET /live?t=TOKEN        WebSocket: the picture now and at every change
class PlayerViewServer : public QObject {
    Q_OBJECT
public:
    explicit PlayerViewServer(PlayerPictureSource* source, QObject* parent = nullptr);
    ~PlayerViewServer() override;

    void setLimits(const ShareLimits& limits) { m_limits = limits; }

    // Listens on `port` of `address` with a new token; a running server stops
    // first. False when it cannot listen there, with the reason in errorString().
    bool start(quint16 port, const QHostAddress& address = QHostAddress::Any);
    // Stops listening and closes every connection; each page that follows the
    // picture is told that its address no longer works. The token dies with the run.
    void stop();

    bool isRunning() const { return m_connections != nullptr; }
    quint16 port() const { return m_port; }
    const QByteArray& token() const { return m_token; }
    // Why the last start failed.
    const QString& errorString() const { return m_error; }
    int viewerCount() const { return int(m_viewers.size()); }
    // Every open connection, live ones included.
    int connectionCount() const;

    // The page's address on `host`.
    QString pageAddress(const QString& host) const;

    // The first port from `from` on that nothing listens on, 0 when none is.
    static quint16 nextFreePort(quint16 from, const QHostAddress& address = QHostAddress::Any);

    static constexpr quint16 DefaultPort = 8470;

signals:
    void runningChanged(bool running);
    void viewerCountChanged(int viewers);

private:
    void takeViewer(ShareConnection* viewer);
    void dropViewer(ShareConnection* viewer);
    void push();

    PlayerPictureSource* m_source;
    ShareLimits m_limits;
    std::unique_ptr<SharedPageHandler> m_pages;
    std::unique_ptr<ShareConnections> m_connections;
    QList<ShareConnection*> m_viewers;
    QByteArray m_token;
    QByteArray m_lastPushed;
    QByteArray m_lastFrame; // m_lastPushed as every viewer is sent it
    quint16 m_port = 0;
    QString m_error;
};

} // namespace zelvorn
