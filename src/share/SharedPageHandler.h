#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerResponder>

#include <functional>
#include <optional>

namespace zelvorn {

class PlayerPictureSource;

// Answers the requests of one sharing run: 403 without its token, whatever
// was asked; then the page, its script and the current picture to GET, 405 to
// any other method on them, 404 elsewhere. A live connection that is let
// through (its token, GET, a free seat) goes on to QAbstractHttpServer's
// WebSocket queue; a refused one gets its status and no handshake.
class SharedPageHandler : public QAbstractHttpServer {
    Q_OBJECT
public:
    // `roomForViewer` says whether one more live connection may open.
    SharedPageHandler(const QByteArray& token, PlayerPictureSource* source,
                      std::function<bool()> roomForViewer, QObject* parent = nullptr);

    static constexpr const char* LivePath = "/live";

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    // Why a request gets no content; nothing when it gets what it asked for.
    std::optional<QHttpServerResponder::StatusCode>
    refusal(const QHttpServerRequest& request) const;

    QByteArray m_token;
    PlayerPictureSource* m_source;
    std::function<bool()> m_roomForViewer;
    QByteArray m_page;
    QByteArray m_script;
};

} // namespace zelvorn
