#include "ShareConnection.h"

#include "HostGroup.h"
#include "share/protocol/HttpRequestHead.h"
#include "share/protocol/WebSocketFrames.h"

#include <QTcpSocket>

#ifdef __linux__
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

#include <algorithm>

namespace zelvorn {

namespace {
// The same client over IPv4 or IPv6 is one address.
QHostAddress plainAddress(const QHostAddress& address) {
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

// How much the socket is given at a time: enough to keep the network busy,
// little enough that a client that stops reading holds little of a picture.
constexpr qint64 PieceBytes = 64 * 1024;

const QByteArray BadRequest =
    "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
} // namespace

ShareConnection::ShareConnection(QTcpSocket* socket, const ShareLimits& limits, Answerer answerer,
                                 QObject* parent)
    : QObject(parent), m_socket(socket), m_limits(limits), m_answerer(std::move(answerer)),
      m_peer(plainAddress(socket->peerAddress())), m_host(hostGroup(m_peer)) {
    m_socket->setParent(this);
    // Once this much waits unread, the socket takes nothing more from the network.
    m_socket->setReadBufferSize(m_limits.MaxRequestBytes);
    // The system too finds out about a client that vanished without a word.
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &ShareConnection::serve);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &ShareConnection::written);
    connect(m_socket, &QTcpSocket::disconnected, this, &ShareConnection::end);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ShareConnection::deadlinePassed);
    m_deadline.start(m_limits.HeadDeadline);
    connect(&m_ping, &QTimer::timeout, this, &ShareConnection::checkLife);
}

ShareConnection::~ShareConnection() {
    // The socket goes with this object and must not call back into it on the way.
    m_socket->disconnect(this);
    // What it was given (a Close when the program ends) goes to the system, which still sends it.
    if (m_socket->bytesToWrite() > 0)
        m_socket->flush();
    m_socket->abort();
}

void ShareConnection::sendPicture(const QByteArray& frame) {
    if (!m_live || m_finishing || m_ended)
        return;
    // One it has not begun to take tells nothing the newest does not.
    m_nextPicture = frame;
    pump();
}

void ShareConnection::abort() {
    if (m_ended)
        return;
    m_socket->abort();
    end();
}

void ShareConnection::closeLive(quint16 code) {
    if (!m_live || m_finishing || m_ended)
        return;
    queue(WebSocketFrames::serverCloseFrame(code));
    finish();
}

void ShareConnection::end() {
    if (m_ended)
        return;
    m_ended = true;
    m_deadline.stop();
    m_ping.stop();
    m_input.clear();
    m_output.clear();
    m_pong.clear();
    m_control.clear();
    m_nextPicture.clear();
    emit ended(this);
}

void ShareConnection::queue(const QByteArray& bytes) {
    m_control += bytes;
    pump();
}

bool ShareConnection::sending() const {
    return m_outputAt < m_output.size() || !m_pong.isEmpty() || !m_control.isEmpty() ||
           !m_nextPicture.isEmpty();
}

void ShareConnection::pump() {
    while (!m_ended && m_socket->state() == QAbstractSocket::ConnectedState &&
           m_socket->bytesToWrite() < PieceBytes) {
        if (m_outputAt < m_output.size()) {
            const qint64 piece = std::min<qint64>(PieceBytes, m_output.size() - m_outputAt);
            m_socket->write(m_output.constData() + m_outputAt, piece);
            m_outputAt += piece;
            continue;
        }
        // A frame goes out whole before the next begins.
        m_output.clear();
        m_outputAt = 0;
        if (!m_pong.isEmpty())
            m_output = std::exchange(m_pong, {});
        else if (!m_control.isEmpty())
            m_output = std::exchange(m_control, {});
        else if (!m_nextPicture.isEmpty())
            m_output = std::exchange(m_nextPicture, {});
        else
            break;
    }
    if (m_finishing && !m_ended && !sending() &&
        m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->disconnectFromHost(); // once the socket wrote what it holds
}

void ShareConnection::written(qint64 bytes) {
    m_given += bytes;
    pump();
    if (!m_live && !m_finishing && !sending() && m_socket->bytesToWrite() == 0)
        m_deadline.start(m_limits.HeadDeadline); // the answer went out: now the next request
    serve();
}

qint64 ShareConnection::taken() const {
#ifdef __linux__
    // What the system holds unacknowledged has not reached the client yet.
    int unacknowledged = 0;
    if (::ioctl(int(m_socket->socketDescriptor()), SIOCOUTQ, &unacknowledged) == 0)
        return m_given - unacknowledged;
#endif
    return m_given;
}

void ShareConnection::deadlinePassed() {
    if (m_ended)
        return;
    // A client still taking what it was sent has more time, a head that is late none.
    const qint64 now = taken();
    if ((sending() || m_socket->bytesToWrite() > 0) && now > m_takenAtCheck) {
        m_takenAtCheck = now;
        m_deadline.start(m_limits.StallDeadline);
        return;
    }
    abort();
}

void ShareConnection::checkLife() {
    // Alive: it sent a frame, or it took some of what it had not taken at the
    // last ping. A client that takes only the pings and never answers them is
    // not; neither is one that takes nothing of a picture it is behind on.
    const qint64 now = taken();
    const bool alive = m_heard || (m_behindAtCheck && now > m_takenAtCheck);
    m_silentPings = alive ? 0 : m_silentPings + 1;
    if (m_silentPings >= 2) {
        abort();
        return;
    }
    m_heard = false;
    m_takenAtCheck = now;
    m_behindAtCheck = sending() || m_socket->bytesToWrite() > 0 || now < m_given;
    queue(WebSocketFrames::serverFrame(WebSocketFrames::Ping, {}));
}

void ShareConnection::finish() {
    m_finishing = true;
    m_input.clear();
    m_nextPicture.clear();
    m_ping.stop();
    m_takenAtCheck = taken();
    m_deadline.start(m_limits.StallDeadline);
    pump();
}

void ShareConnection::serve() {
    while (!m_ended && !m_finishing) {
        // One request at a time, the next only once the answer went out; one
        // ping at a time, the next once its pong did.
        if (m_live ? !m_pong.isEmpty() : (sending() || m_socket->bytesToWrite() > 0))
            return;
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
        queue(BadRequest);
        finish();
        return false;
    }
    m_input.remove(0, reading.Length);
    const ShareAnswer answer = m_answerer(reading.Head);
    m_showedToken = m_showedToken || answer.ShowedToken;
    m_takenAtCheck = taken();
    m_deadline.start(m_limits.StallDeadline);
    queue(answer.Bytes);
    if (m_ended)
        return false;
    switch (answer.After) {
    case ShareAnswer::Then::Close:
        finish();
        return false;
    case ShareAnswer::Then::Live:
        m_live = true;
        m_deadline.stop();
        m_ping.start(m_limits.PingInterval);
        emit becameLive(this);
        return !m_ended;
    case ShareAnswer::Then::NextRequest:
        break;
    }
    return true;
}

bool ShareConnection::takeFrame() {
    const auto frame = WebSocketFrames::readClientFrame(m_input, MaxFramePayload);
    using Result = WebSocketFrames::ClientFrame::Result;
    if (frame.Outcome == Result::Incomplete)
        return false;
    if (frame.Outcome == Result::Bad) {
        closeLive(1002); // a protocol error
        return false;
    }
    m_heard = true;
    m_input.remove(0, frame.Length);
    switch (frame.Opcode) {
    case WebSocketFrames::Ping:
        m_pong = WebSocketFrames::serverFrame(WebSocketFrames::Pong, frame.Payload);
        pump();
        break;
    case WebSocketFrames::Close:
        // Its code back, once checked; none when it gave none.
        queue(WebSocketFrames::serverFrame(WebSocketFrames::Close, frame.Payload.left(2)));
        finish();
        return false;
    default:
        break; // viewers only listen: what they say is not heard
    }
    return !m_ended;
}

} // namespace zelvorn
