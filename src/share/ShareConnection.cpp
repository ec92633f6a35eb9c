#include "ShareConnection.h"

#include "HttpRequestHead.h"
#include "WebSocketFrames.h"

#include <QTcpSocket>

namespace zelvorn {

namespace {
// The same client over IPv4 or IPv6 is one address.
QHostAddress plainAddress(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

QByteArray closeFrame(quint16 code) {
    const char payload[2] = {char(code >> 8), char(code & 0xff)};
    return WebSocketFrames::serverFrame(WebSocketFrames::Close, QByteArray(payload, 2));
}
} // namespace

ShareConnection::ShareConnection(QTcpSocket* socket, const ShareLimits& limits, Answerer answerer,
                                 QObject* parent)
    : QObject(parent), m_socket(socket), m_limits(limits), m_answerer(std::move(answerer)),
      m_peer(plainAddress(socket->peerAddress())) {
    m_socket->setParent(this);
    // Once this much waits unread, the socket takes nothing more from the network.
    m_socket->setReadBufferSize(m_limits.MaxRequestBytes);
    connect(m_socket, &QTcpSocket::readyRead, this, &ShareConnection::serve);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &ShareConnection::serve);
    connect(m_socket, &QTcpSocket::disconnected, this, &ShareConnection::end);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ShareConnection::abort);
    m_deadline.start(m_limits.RequestDeadline);
}

ShareConnection::~ShareConnection() {
    // The socket goes with this object and must not call back into it on the way.
    m_socket->disconnect(this);
    m_socket->abort();
}

void ShareConnection::sendFrame(const QByteArray& frame) {
    if (m_live && !m_finishing)
        send(frame);
}

void ShareConnection::abort() {
    if (m_ended)
        return;
    m_socket->abort();
    end();
}

void ShareConnection::sayGoodbye() {
    if (!m_live || m_finishing || m_ended)
        return;
    send(closeFrame(SharingStopped));
    m_socket->flush();
}

void ShareConnection::end() {
    if (m_ended)
        return;
    m_ended = true;
    m_deadline.stop();
    m_input.clear();
    emit ended(this);
}

void ShareConnection::send(const QByteArray& bytes) {
    // A client that does not take what it was sent is not sent more.
    if (m_socket->bytesToWrite() > m_limits.MaxUnsentBytes) {
        abort();
        return;
    }
    m_socket->write(bytes);
}

void ShareConnection::finish() {
    m_finishing = true;
    m_input.clear();
    m_socket->disconnectFromHost();
}

void ShareConnection::serve() {
    // One request or frame at a time, the next only once the answer went out.
    while (!m_ended && !m_finishing && m_socket->bytesToWrite() == 0) {
        const qsizetype room = m_limits.MaxRequestBytes - m_input.size();
        if (room > 0 && m_socket->bytesAvailable() > 0)
            m_input += m_socket->read(room);
        if (!(m_live ? takeFrame() : takeRequest()))
            return;
    }
}

bool ShareConnection::takeRequest() {
    const HeadReading reading = readRequestHead(m_input);
    if (reading.Outcome == HeadReading::Result::Incomplete &&
        m_input.size() < m_limits.MaxRequestBytes)
        return false; // the rest is still to come, or the deadline ends it
    if (reading.Outcome != HeadReading::Result::Complete) {
        abort();
        return false;
    }
    m_input.remove(0, reading.Length);
    const ShareAnswer answer = m_answerer(reading.Head);
    send(answer.Bytes);
    if (m_ended)
        return false;
    // A body is never read, so what follows it could not be told from a request.
    if (answer.After == ShareAnswer::Then::Close ||
        (answer.After == ShareAnswer::Then::NextRequest && reading.Head.hasBody())) {
        finish();
        return false;
    }
    if (answer.After == ShareAnswer::Then::Live) {
        m_live = true;
        m_deadline.stop();
        emit becameLive(this);
    }
    return true;
}

bool ShareConnection::takeFrame() {
    const auto frame = WebSocketFrames::readClientFrame(m_input, MaxFramePayload);
    using Result = WebSocketFrames::ClientFrame::Result;
    if (frame.Outcome == Result::Incomplete)
        return false;
    if (frame.Outcome == Result::Bad) {
        send(closeFrame(1002)); // a protocol error
        finish();
        return false;
    }
    m_input.remove(0, frame.Length);
    switch (frame.Opcode) {
    case WebSocketFrames::Ping:
        send(WebSocketFrames::serverFrame(WebSocketFrames::Pong, frame.Payload));
        break;
    case WebSocketFrames::Close:
        send(WebSocketFrames::serverFrame(WebSocketFrames::Close, frame.Payload.left(2)));
        finish();
        return false;
    default:
        break; // viewers only listen: what they say is not heard
    }
    return !m_ended;
}

} // namespace zelvorn
