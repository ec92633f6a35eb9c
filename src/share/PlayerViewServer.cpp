/*
 * Serves the shared page and pushes each new picture to its viewers. start() builds a page handler
 * and a connection set around a fresh token; viewers arrive through takeViewer and leave through
 * dropViewer. A change in the source reaches push(), which keeps the last picture and its
 * ready-made frame, so a late viewer is sent the same bytes as the others. A null m_connections
 * means stopped.
 */
#include "PlayerViewServer.h"

#include "PictureSource.h"
#include "ShareConnections.h"
#include "ShareToken.h"
#include "SharedPageHandler.h"
#include "share/protocol/WebSocketFrames.h"

#include <QUrl>
#include <QUrlQuery>

namespace zelvorn {

PlayerViewServer::PlayerViewServer(PlayerPictureSource* source, QObject* parent)
    : QObject(parent), m_source(source) {
    connect(m_source, &PlayerPictureSource::pictureChanged, this, &PlayerViewServer::push);
}

PlayerViewServer::~PlayerViewServer() {
    stop();
}

// The new parts stay in locals until listening succeeds, so a failure leaves the server stopped
// with only the error text set.
bool PlayerViewServer::start(quint16 port, const QHostAddress& address) {
    stop();
    m_error.clear();
    const QByteArray token = newShareToken();
    auto pages = std::make_unique<SharedPageHandler>(
        token, m_source, [this] { return m_viewers.size() < m_limits.MaxViewers; });
    // The callback holds a plain pointer to the handler; moving the unique_ptr later doesn't move
    // the handler itself, so the pointer stays good for as long as m_pages keeps it.
    auto connections = std::make_unique<ShareConnections>(
        m_limits,
        [handler = pages.get()](const HttpRequestHead& request) {
            return handler->answer(request);
        },
        this);
    if (!connections->listen(address, port)) {
        m_error = connections->errorString();
        return false;
    }
    m_token = token;
    m_port = connections->serverPort();
    connect(connections.get(), &ShareConnections::viewerJoined, this,
            &PlayerViewServer::takeViewer);
    connect(connections.get(), &ShareConnections::viewerLeft, this, &PlayerViewServer::dropViewer);
    m_pages = std::move(pages);
    m_connections = std::move(connections);
    // Seeds the frame takeViewer sends, since push() ignores changes while stopped.
    m_lastPushed = m_source->picture();
    m_lastFrame = WebSocketFrames::serverFrame(WebSocketFrames::Text, m_lastPushed);
    emit runningChanged(true);
    return true;
}

void PlayerViewServer::stop() {
    if (!m_connections)
        return;
    const bool hadViewers = !m_viewers.isEmpty();
    // Emptied first, so a viewerLeft during the shutdown finds nothing to remove and one signal
    // below reports 0 instead of one for each viewer.
    m_viewers.clear();
    m_connections->close();
    // Viewers take their Close with them after the picture they may be taking;
    // the other connections close at once.
    for (ShareConnection* viewer : m_connections->releaseViewers(this))
        viewer->closeLive(ShareConnection::SharingStopped);
    // The connections go before the pages, as their callback uses the handler.
    m_connections.reset();
    m_pages.reset();
    m_token.clear();
    m_port = 0;
    if (hadViewers)
        emit viewerCountChanged(0);
    emit runningChanged(false);
}

int PlayerViewServer::connectionCount() const {
    return m_connections ? m_connections->openConnections() : 0;
}

QString PlayerViewServer::pageAddress(const QString& host) const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(m_port);
    url.setPath(QStringLiteral("/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("t"), QString::fromLatin1(m_token));
    url.setQuery(query);
    return url.toString();
}

quint16 PlayerViewServer::nextFreePort(quint16 from, const QHostAddress& address) {
    // A 32-bit counter can pass 65535 and end the loop; a quint16 would wrap to 0 and keep the
    // condition true.
    for (quint32 port = from; port <= 65535; ++port) {
        QTcpServer probe;
        if (probe.listen(address, quint16(port)))
            return quint16(port);
    }
    return 0;
}

void PlayerViewServer::takeViewer(ShareConnection* viewer) {
    // The handshake was given only while a seat was free.
    m_viewers.append(viewer);
    emit viewerCountChanged(viewerCount());
    viewer->sendPicture(m_lastFrame);
}

void PlayerViewServer::dropViewer(ShareConnection* viewer) {
    if (m_viewers.removeOne(viewer))
        emit viewerCountChanged(viewerCount());
}

void PlayerViewServer::push() {
    if (!m_connections)
        return;
    QByteArray picture = m_source->picture();
    // The same picture again tells the players nothing, not even that something changed.
    if (picture == m_lastPushed)
        return;
    m_lastPushed = std::move(picture);
    // One frame that every viewer is given, not a copy each.
    m_lastFrame = WebSocketFrames::serverFrame(WebSocketFrames::Text, m_lastPushed);
    // Loops over a copy, so a dropViewer called during a send can't disturb the iteration.
    for (ShareConnection* viewer : QList<ShareConnection*>(m_viewers))
        viewer->sendPicture(m_lastFrame);
}

} // namespace zelvorn
