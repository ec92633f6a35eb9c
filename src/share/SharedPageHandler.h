#pragma once

#include "ShareConnection.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace zelvorn {

class PlayerPictureSource;
struct HttpRequestHead;

// Answers the requests of one sharing run: 403 without its token, whatever
// was asked; then the page, its script and the current picture to GET, 405 to
// any other method on them, 404 elsewhere. A live connection that is let
// through (its token, GET, a WebSocket handshake, a free seat) gets the
// handshake's answer; a refused one its status. A refusal ends the
// connection, and so does an answer to a client that closes after it or sent
// a body.
class SharedPageHandler {
public:
    // `roomForViewer` says whether one more live connection may open.
    SharedPageHandler(const QByteArray& token, PlayerPictureSource* source,
                      std::function<bool()> roomForViewer);

    ShareAnswer answer(const HttpRequestHead& request) const;

    static constexpr const char* LivePath = "/live";

private:
    // Why a request gets no content; nothing when it gets what it asked for.
    std::optional<int> refusal(const HttpRequestHead& request) const;

    QByteArray m_token;
    PlayerPictureSource* m_source;
    std::function<bool()> m_roomForViewer;
    QByteArray m_page;
    QByteArray m_script;
};

} // namespace zelvorn
