/*
 * Decides what a request of a sharing run gets back. The page and the script are built once, in
 * the constructor, and kept; the picture is asked of its source at each request. answer() lets
 * refusal() judge first, and what passes gets either content or the WebSocket handshake, while a
 * refusal is a bare head after which the connection closes. The ShareAnswer also carries what the
 * connection does next and whether the token was shown, which ShareConnections goes by when it
 * makes room.
 */
#include "SharedPageHandler.h"

#include "PictureSource.h"
#include "ShareToken.h"
#include "share/protocol/HttpRequestHead.h"
#include "share/protocol/WebSocketFrames.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>

namespace zelvorn {

namespace {
QByteArray resource(const QString& name) {
    // Compiled into the program: no file is read from disk.
    QFile file(QStringLiteral(":/share/") + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Ends only its own line: callers add their headers and the blank line that closes the head. A
// status not listed here goes out with the reason "Error".
QByteArray statusLine(int status) {
    const char* reason = "Error";
    switch (status) {
    case 101:
        reason = "Switching Protocols";
        break;
    case 200:
        reason = "OK";
        break;
    case 403:
        reason = "Forbidden";
        break;
    case 404:
        reason = "Not Found";
        break;
    case 405:
        reason = "Method Not Allowed";
        break;
    case 426:
        reason = "Upgrade Required";
        break;
    case 503:
        reason = "Service Unavailable";
        break;
    default:
        break;
    }
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
}

// What the page's server sends for `body`; the connection stays open for the
// next request unless `closes`.
ShareAnswer content(const QByteArray& body, const QByteArray& type, bool closes) {
    // On a connection that stays open the client finds the end of the body by its length, so this
    // counts bytes, not characters. The policy starts from nothing and allows what the page uses:
    // its script and connections from this server, inline styles and images from data: addresses.
    return {statusLine(200) + (closes ? "Connection: close\r\n" : "") + "Content-Type: " + type +
                "\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n"
                "Referrer-Policy: no-referrer\r\nContent-Security-Policy: default-src 'none'; "
                "script-src 'self'; style-src 'unsafe-inline'; img-src data:; connect-src "
                "'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'none'\r\n\r\n" +
                body,
            closes ? ShareAnswer::Then::Close : ShareAnswer::Then::NextRequest, true};
}

// refusal() gives 403 only while the token is unproven, so any other status means the request
// showed it. A 404 thus still counts its connection as one that knows the token.
ShareAnswer refuse(int status) {
    QByteArray head = statusLine(status);
    if (status == 405)
        head += "Allow: GET\r\n";
    if (status == 426) // what it takes to be let through
        head += "Upgrade: websocket\r\nSec-WebSocket-Version: 13\r\n";
    return {head + "Content-Length: 0\r\nConnection: close\r\n\r\n", ShareAnswer::Then::Close,
            status != 403};
}

// The page with the token it asks for the picture with, and its few words in
// the language of the program's windows.
QByteArray playerPage(const QByteArray& token) {
    // The macro only marks the texts for the translation tools; the lookup happens in the loop
    // below, so the page keeps the language in use when the handler was made.
    static const char* const Words[][2] = {
        {"{{LANG}}", QT_TRANSLATE_NOOP("zelvorn::SharedPage", "en")},
        {"{{TITLE}}", QT_TRANSLATE_NOOP("zelvorn::SharedPage", "Zelvorn \u2014 Player View")},
        {"{{CONNECTING}}", QT_TRANSLATE_NOOP("zelvorn::SharedPage", "Connecting\u2026")},
        {"{{RECONNECTING}}", QT_TRANSLATE_NOOP("zelvorn::SharedPage", "Reconnecting\u2026")},
        {"{{GONE}}",
         QT_TRANSLATE_NOOP("zelvorn::SharedPage", "This address no longer works: "
                                                  "ask the game master for the new one.")},
    };
    QByteArray page = resource(QStringLiteral("index.html")).replace("{{TOKEN}}", token);
    // Escaped so that a translation holding < or & stays text in the page.
    for (const auto& [mark, text] : Words)
        page.replace(
            mark,
            QCoreApplication::translate("zelvorn::SharedPage", text).toHtmlEscaped().toUtf8());
    return page;
}

// The request asks to become a WebSocket, with a key and the protocol's version.
bool asksUpgrade(const HttpRequestHead& request) {
    // Connection may list several values, as in "keep-alive, Upgrade", so it is searched rather
    // than compared whole.
    return request.header("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0 &&
           request.header("Connection").toLower().contains("upgrade") &&
           request.header("Sec-WebSocket-Version") == "13" &&
           WebSocketFrames::isClientKey(request.header("Sec-WebSocket-Key"));
}
} // namespace

SharedPageHandler::SharedPageHandler(const QByteArray& token, PlayerPictureSource* source,
                                     std::function<bool()> roomForViewer)
    : m_token(token), m_source(source), m_roomForViewer(std::move(roomForViewer)),
      m_page(playerPage(token)), m_script(resource(QStringLiteral("player.js"))) {}

// The status to refuse with, or nothing when the request may be answered. The first check that
// fails decides: with the right token, a POST to an unknown path gets 404, not 405.
std::optional<int> SharedPageHandler::refusal(const HttpRequestHead& request) const {
    // The token first: without it nothing is told, not even which paths exist.
    const QUrl url = QUrl::fromEncoded(request.Target);
    const QByteArray given = QUrlQuery(url).queryItemValue(QStringLiteral("t")).toLatin1();
    if (!url.isValid() || !tokenMatches(given, m_token))
        return 403;
    const QString path = url.path();
    const bool live = path == QLatin1String(LivePath);
    if (!live && path != QLatin1String("/") && path != QLatin1String("/player.js") &&
        path != QLatin1String("/picture.svg"))
        return 404;
    if (!live && asksUpgrade(request))
        return 404; // no live connection here
    if (request.Method != "GET")
        return 405;
    if (live && !asksUpgrade(request))
        return 426;
    // Asked last, so that 503 goes only to a request that would otherwise have become a viewer.
    if (live && !m_roomForViewer())
        return 503;
    return std::nullopt;
}

ShareAnswer SharedPageHandler::answer(const HttpRequestHead& request) const {
    if (const auto refused = refusal(request))
        return refuse(*refused);
    const QString path = QUrl::fromEncoded(request.Target).path();
    // No length is given: after the blank line the connection carries frames, and Then::Live makes
    // ShareConnection read what follows as such.
    if (path == QLatin1String(LivePath))
        return {statusLine(101) +
                    "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
                    WebSocketFrames::acceptKey(request.header("Sec-WebSocket-Key")) + "\r\n\r\n",
                ShareAnswer::Then::Live, true};
    // A body is never read, so what follows it could not be told from a request.
    const bool closes = request.wantsClose() || request.hasBody();
    if (path == QLatin1String("/"))
        return content(m_page, "text/html; charset=utf-8", closes);
    if (path == QLatin1String("/player.js"))
        return content(m_script, "text/javascript; charset=utf-8", closes);
    // refusal() lets four paths through and three have returned by now, so this is /picture.svg. A
    // new path needs a branch here as well as a place in that check.
    return content(m_source->picture(), "image/svg+xml", closes);
}

} // namespace zelvorn
