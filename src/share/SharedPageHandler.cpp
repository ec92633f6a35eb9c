#include "SharedPageHandler.h"

#include "PictureSource.h"
#include "ShareToken.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>

namespace zelvorn {

namespace {
using Status = QHttpServerResponder::StatusCode;

QByteArray resource(const QString& name) {
    // Compiled into the program: no file is read from disk.
    QFile file(QStringLiteral(":/share/") + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void answer(QHttpServerResponder& responder, const QByteArray& body, const QByteArray& type) {
    responder.write(body,
                    {{"Content-Type", type},
                     {"Cache-Control", "no-store"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Referrer-Policy", "no-referrer"},
                     {"Content-Security-Policy",
                      "default-src 'none'; script-src 'self'; style-src 'unsafe-inline'; "
                      "img-src data:; connect-src 'self' ws:; frame-ancestors 'none'; "
                      "base-uri 'none'; form-action 'none'"}},
                    Status::Ok);
}

void refuse(QHttpServerResponder& responder, Status status) {
    if (status == Status::MethodNotAllowed)
        responder.write(QByteArray(), {{"Allow", "GET"}}, status);
    else
        responder.write(QByteArray(), QHttpServerResponder::HeaderList{}, status);
}

// The request asks to become a WebSocket, as QAbstractHttpServer tells one.
bool asksUpgrade(const QHttpServerRequest& request) {
    return request.value("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0 &&
           request.value("Connection").toLower().contains("upgrade");
}
} // namespace

SharedPageHandler::SharedPageHandler(const QByteArray& token, PlayerPictureSource* source,
                                     std::function<bool()> roomForViewer, QObject* parent)
    : QAbstractHttpServer(parent), m_token(token), m_source(source),
      m_roomForViewer(std::move(roomForViewer)),
      m_page(resource(QStringLiteral("index.html")).replace("{{TOKEN}}", token)),
      m_script(resource(QStringLiteral("player.js"))) {}

std::optional<QHttpServerResponder::StatusCode>
SharedPageHandler::refusal(const QHttpServerRequest& request) const {
    // The token first: without it nothing is told, not even which paths exist.
    const QByteArray given = request.query().queryItemValue(QStringLiteral("t")).toLatin1();
    if (!tokenMatches(given, m_token))
        return Status::Forbidden;
    const QString path = request.url().path();
    const bool live = path == QLatin1String(LivePath);
    if (!live && path != QLatin1String("/") && path != QLatin1String("/player.js") &&
        path != QLatin1String("/picture.svg"))
        return Status::NotFound;
    if (!live && asksUpgrade(request))
        return Status::NotFound; // no live connection here
    if (request.method() != QHttpServerRequest::Method::Get)
        return Status::MethodNotAllowed;
    if (live && !asksUpgrade(request))
        return Status::UpgradeRequired;
    if (live && !m_roomForViewer())
        return Status::ServiceUnavailable;
    return std::nullopt;
}

bool SharedPageHandler::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const auto refused = refusal(request);
    // A WebSocket request that is let through is answered by the WebSocket
    // handshake; a refused one by missingHandler.
    if (asksUpgrade(request))
        return !refused;
    QHttpServerResponder responder = makeResponder(request, socket);
    if (refused) {
        refuse(responder, *refused);
        return true;
    }
    const QString path = request.url().path();
    if (path == QLatin1String("/"))
        answer(responder, m_page, "text/html; charset=utf-8");
    else if (path == QLatin1String("/player.js"))
        answer(responder, m_script, "text/javascript; charset=utf-8");
    else
        answer(responder, m_source->picture(), "image/svg+xml");
    return true;
}

void SharedPageHandler::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    refuse(responder, refusal(request).value_or(Status::NotFound));
}

} // namespace zelvorn
