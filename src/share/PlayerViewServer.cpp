#include "PlayerViewServer.h"

#include "PictureSource.h"
#include "ShareConnections.h"
#include "ShareToken.h"
#include "SharedPageHandler.h"

#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

namespace zelvorn {

namespace {
// Close codes for what the handshake's checks let through only in a race: a
// stale or wrong token, and one viewer too many.
constexpr auto ClosedForbidden = QWebSocketProtocol::CloseCodePolicyViolated;
constexpr auto ClosedFull = QWebSocketProtocol::CloseCode(4029);
// Viewers only listen; anything they send beyond a small frame is refused.
constexpr quint64 MaxViewerMessage = 1024;
} // namespace

PlayerViewServer::PlayerViewServer(PlayerPictureSource* source, QObject* parent)
    : QObject(parent), m_source(source) {
    connect(m_source, &PlayerPictureSource::pictureChanged, this, &PlayerViewServer::push);
}

PlayerViewServer::~PlayerViewServer() {
    stop();
}

PlayerViewServer::StartResult PlayerViewServer::start(quint16 port, const QHostAddress& address) {
    stop();
    m_error.clear();
    auto* connections = new ShareConnections(m_limits);
    if (!connections->listen(address, port)) {
        const bool inUse = connections->serverError() == QAbstractSocket::AddressInUseError;
        m_error = connections->errorString();
        delete connections;
        return inUse ? StartResult::PortInUse : StartResult::Failed;
    }
    m_token = newShareToken();
    m_port = connections->serverPort();
    m_http = std::make_unique<SharedPageHandler>(
        m_token, m_source, [this] { return m_viewers.size() < m_limits.MaxViewers; });
    m_http->bind(connections);
    connections->setParent(m_http.get());
    m_connections = connections;
    connect(m_http.get(), &QAbstractHttpServer::newWebSocketConnection, this,
            &PlayerViewServer::takeViewers);
    m_lastPushed = m_source->picture();
    emit runningChanged(true);
    return StartResult::Started;
}

void PlayerViewServer::stop() {
    if (!m_http)
        return;
    const bool hadViewers = !m_viewers.isEmpty();
    // The viewers hold sockets the listening side made: they go first.
    for (QWebSocket* viewer : std::exchange(m_viewers, {})) {
        viewer->disconnect(this);
        viewer->abort();
        delete viewer;
    }
    m_http.reset();
    m_connections.clear();
    m_token.clear();
    m_port = 0;
    if (hadViewers)
        emit viewerCountChanged(0);
    emit runningChanged(false);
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
    for (quint32 port = from; port <= 65535; ++port) {
        QTcpServer probe;
        if (probe.listen(address, quint16(port)))
            return quint16(port);
    }
    return 0;
}

void PlayerViewServer::takeViewers() {
    while (m_http && m_http->hasPendingWebSocketConnections()) {
        QWebSocket* viewer = m_http->nextPendingWebSocketConnection().release();
        // Only a good request was given a handshake; this is the second lock.
        const QUrl url = viewer->requestUrl();
        const QByteArray given = QUrlQuery(url).queryItemValue(QStringLiteral("t")).toLatin1();
        if (!tokenMatches(given, m_token) ||
            url.path() != QLatin1String(SharedPageHandler::LivePath)) {
            viewer->close(ClosedForbidden);
            viewer->deleteLater();
            continue;
        }
        if (m_viewers.size() >= m_limits.MaxViewers) {
            viewer->close(ClosedFull);
            viewer->deleteLater();
            continue;
        }
        m_connections->markLive(viewer->peerPort());
        viewer->setMaxAllowedIncomingFrameSize(MaxViewerMessage);
        viewer->setMaxAllowedIncomingMessageSize(MaxViewerMessage);
        connect(viewer, &QWebSocket::disconnected, this, [this, viewer] { dropViewer(viewer); });
        m_viewers.append(viewer);
        emit viewerCountChanged(viewerCount());
        viewer->sendTextMessage(QString::fromUtf8(m_lastPushed));
    }
}

void PlayerViewServer::dropViewer(QWebSocket* viewer) {
    if (!m_viewers.removeOne(viewer))
        return;
    viewer->disconnect(this);
    viewer->deleteLater();
    emit viewerCountChanged(viewerCount());
}

void PlayerViewServer::push() {
    if (!m_http)
        return;
    QByteArray picture = m_source->picture();
    // The same picture again tells the players nothing, not even that something changed.
    if (picture == m_lastPushed)
        return;
    m_lastPushed = std::move(picture);
    const QString text = QString::fromUtf8(m_lastPushed);
    for (QWebSocket* viewer : QList<QWebSocket*>(m_viewers)) {
        if (viewer->bytesToWrite() > m_limits.MaxUnsentBytes) {
            viewer->abort();
            dropViewer(viewer);
            continue;
        }
        viewer->sendTextMessage(text);
    }
}

} // namespace zelvorn
