#pragma once

#include "ShareLimits.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <functional>

class QTcpSocket;

namespace zelvorn {

struct HttpRequestHead;

// What the server says to one request: the bytes of its answer, and whether the
// connection goes on to the next request, ends, or turns into a live one.
struct ShareAnswer {
    QByteArray Bytes;
    enum class Then { NextRequest, Close, Live } After = Then::NextRequest;
};

// One client's connection to a sharing run. Whatever the client sends or fails
// to read, it costs a bounded amount: one request (or frame) is read and
// answered at a time, and nothing more is read until the answer went out; a
// request head larger than the bound, anything that is not HTTP or not a
// masked WebSocket frame ends it; a connection that is not live ends at its
// deadline; and one that leaves more than the bound unsent is dropped.
class ShareConnection : public QObject {
    Q_OBJECT
public:
    using Answerer = std::function<ShareAnswer(const HttpRequestHead&)>;

    // Takes `socket` over and starts reading from it.
    ShareConnection(QTcpSocket* socket, const ShareLimits& limits, Answerer answerer,
                    QObject* parent = nullptr);
    ~ShareConnection() override;

    bool isLive() const { return m_live; }
    const QHostAddress& peerAddress() const { return m_peer; }

    // Sends a frame made by WebSocketFrames::serverFrame to a live connection.
    void sendFrame(const QByteArray& frame);
    // Closes the connection at once, dropping whatever is unsent.
    void abort();
    // Tells a live connection with a Close frame that sharing ended, before it goes.
    void sayGoodbye();

    // The largest frame a live connection may send: viewers only listen.
    static constexpr qsizetype MaxFramePayload = 1024;
    // The Close code that tells the page its address no longer works.
    static constexpr quint16 SharingStopped = 4000;

signals:
    // The connection was let through to the live picture.
    void becameLive(zelvorn::ShareConnection* connection);
    // The connection ended; it is gone once control returns to the event loop.
    void ended(zelvorn::ShareConnection* connection);

private:
    void serve();
    bool takeRequest();
    bool takeFrame();
    void send(const QByteArray& bytes);
    // Closes once what was answered went out.
    void finish();
    void end();

    QTcpSocket* m_socket;
    ShareLimits m_limits;
    Answerer m_answerer;
    QHostAddress m_peer;
    QByteArray m_input;
    QTimer m_deadline;
    bool m_live = false;
    bool m_finishing = false;
    bool m_ended = false;
};

} // namespace zelvorn
