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

// What the server says to one request: the bytes of its answer, whether the
// request showed the run's token, and whether the connection goes on to the
// next request, ends, or turns into a live one.
struct ShareAnswer {
    QByteArray Bytes;
    enum class Then { NextRequest, Close, Live } After = Then::NextRequest;
    bool ShowedToken = false;
};

// One client's connection to a sharing run. Whatever the client sends or fails
// to read, it costs a bounded amount: one request (or frame) is read and
// answered at a time, and nothing more is read until the answer went out; a
// request head larger than the bound or not plainly HTTP gets a 400, a frame
// that breaks the protocol a Close; a request head arrives within its
// deadline, and a client that takes nothing of what it was sent, or a live one
// that goes silent, is let go. What is sent goes out a piece at a time, so
// that the socket holds little of it: a picture is shared by every viewer, and
// a viewer still taking one picture is sent only the newest after it.
class ShareConnection : public QObject {
    Q_OBJECT
public:
    using Answerer = std::function<ShareAnswer(const HttpRequestHead&)>;

    // Takes `socket` over and starts reading from it.
    ShareConnection(QTcpSocket* socket, const ShareLimits& limits, Answerer answerer,
                    QObject* parent = nullptr);
    ~ShareConnection() override;

    bool isLive() const { return m_live; }
    // Whether one of its requests showed the run's token; a live one has.
    bool showedToken() const { return m_showedToken; }
    const QHostAddress& peerAddress() const { return m_peer; }
    // The host it comes from (see hostGroup).
    const QByteArray& host() const { return m_host; }

    // Sends a live connection a picture, a frame made by WebSocketFrames::serverFrame.
    void sendPicture(const QByteArray& frame);
    // Closes the connection at once, dropping whatever is unsent.
    void abort();
    // Ends a live connection with a Close frame of `code`, once the picture it
    // may be taking went out (or its client stalled).
    void closeLive(quint16 code);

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
    void queue(const QByteArray& bytes);
    void pump();
    bool sending() const;
    void written(qint64 bytes);
    void deadlinePassed();
    void checkLife();
    // Closes once what was queued went out.
    void finish();
    void end();
    // How much of what the socket was given its client has taken.
    qint64 taken() const;

    QTcpSocket* m_socket;
    ShareLimits m_limits;
    Answerer m_answerer;
    QHostAddress m_peer;
    QByteArray m_host;
    QByteArray m_input;
    QByteArray m_output; // the answer or frame going out
    qsizetype m_outputAt = 0;
    QByteArray m_pong;        // the answer to the latest ping, for after it
    QByteArray m_control;     // what else follows it: an answer, a ping, a Close
    QByteArray m_nextPicture; // the newest picture not yet begun
    qint64 m_given = 0;       // bytes the socket handed to the system
    qint64 m_takenAtCheck = 0;
    QTimer m_deadline;
    QTimer m_ping;
    int m_silentPings = 0;
    bool m_heard = false;          // a frame came since the last ping
    bool m_behindAtCheck = false;  // it had not taken all it was sent at the last ping
    bool m_live = false;
    bool m_showedToken = false;
    bool m_finishing = false;
    bool m_ended = false;
};

} // namespace zelvorn
