/*
 * Gives the tests clients that they control down to the byte: a blocking HTTP request, a TCP
 * connection with a chosen source and receive buffer, a WebSocket handshake by hand, and the
 * reading and building of single frames. The waits run the event loop, so a server living in the
 * same thread can answer meanwhile. A usual path is connectFrom(), then webSocketHandshake(),
 * whose Rest is the start of the buffer that takeServerFrames() consumes.
 */
#include "ShareTestSupport.h"

#include <QBuffer>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zelvorn::test {

HttpAnswer request(QNetworkAccessManager& network, const QByteArray& method, const QString& url) {
    QNetworkRequest request{QUrl(url)};
    QByteArray body;
    if (method == "POST" || method == "PUT")
        body = "x=1";
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    // The spy may be made after sending, since finished() is emitted from the event loop, which
    // runs only in the wait below.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(5000);
    HttpAnswer answer;
    // Without an answer the attribute is invalid and toInt() gives 0.
    answer.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.Body = reply->readAll();
    answer.Headers = reply->rawHeaderPairs();
    reply->deleteLater();
    return answer;
}

bool connectFrom(QTcpSocket& socket, quint16 port, const QHostAddress& source, quint16 sourcePort,
                 int receiveBuffer) {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    if (descriptor < 0)
        return false;
    const int on = 1;
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (receiveBuffer > 0)
        ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_port = htons(sourcePort);
    from.sin_addr.s_addr = htonl(source.toIPv4Address());
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The order matters: bind before connect. Once setSocketDescriptor() succeeds the QTcpSocket
    // owns the descriptor, so it is closed here only on failure.
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(descriptor, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 ||
        !socket.setSocketDescriptor(descriptor)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

Handshake webSocketHandshake(QTcpSocket& socket, const QString& target) {
    socket.write(
        "GET " + target.toLatin1() +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray answer;
    // The head, and for a refusal whatever else comes before the server stops talking.
    (void)QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            // Done when the head is complete and 200 ms pass without more. Each new piece of data
            // starts another round, so what follows the head closely is collected too.
            return answer.contains("\r\n\r\n") && !socket.waitForReadyRead(200);
        },
        5000);
    answer += socket.readAll();
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    Handshake handshake;
    // "HTTP/1.1 " has 9 characters, so the status is the three after them; a shorter answer gives
    // 0.
    handshake.Status = answer.mid(9, 3).toInt(); // "HTTP/1.1 403 ..."
    handshake.Rest = headEnd < 0 ? answer : answer.mid(headEnd + 4);
    return handshake;
}

Handshake webSocketHandshake(QTcpSocket& socket, quint16 port, const QString& target) {
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(2000))
        return {};
    return webSocketHandshake(socket, target);
}

Handshake webSocketHandshake(quint16 port, const QString& target) {
    // Closed on return, so a viewer let in by this handshake is soon gone again.
    QTcpSocket socket;
    return webSocketHandshake(socket, port, target);
}

QList<ServerFrame> takeServerFrames(QByteArray& received) {
    QList<ServerFrame> frames;
    for (;;) {
        if (received.size() < 2)
            return frames;
        // The low 7 bits hold the length itself up to 125; 126 announces 2 more bytes, 127
        // announces 8, both big-endian. A payload of 2,097,163 bytes thus has a head of 2 + 8 = 10
        // bytes. Server frames carry no mask, so the payload follows at once.
        quint64 size = quint8(received[1]) & 0x7f;
        qsizetype at = 2;
        if (size >= 126) {
            const qsizetype width = size == 126 ? 2 : 8;
            if (received.size() < at + width)
                return frames;
            size = width == 2 ? qFromBigEndian<quint16>(received.constData() + at)
                              : qFromBigEndian<quint64>(received.constData() + at);
            at += width;
        }
        // An incomplete frame stays in `received` untouched, for a call with more data.
        if (quint64(received.size() - at) < size)
            return frames;
        frames.append({quint8(received[0] & 0x0f), received.mid(at, qsizetype(size))});
        received.remove(0, at + qsizetype(size));
    }
}

// Takes payloads of up to 65,535 bytes, the most a 16-bit length can tell. A masked Close with 03
// e8 becomes 88 82, the mask 12 34 56 78, then 11 dc: 03 ^ 12 and e8 ^ 34.
QByteArray clientFrame(quint8 opcode, const QByteArray& payload, bool masked, bool final) {
    QByteArray frame;
    frame.append(char((final ? 0x80 : 0) | opcode));
    const char maskBit = masked ? char(0x80) : char(0);
    if (payload.size() < 126) {
        frame.append(char(maskBit | char(payload.size())));
    } else {
        frame.append(char(maskBit | 126));
        const quint16 length = qToBigEndian(quint16(payload.size()));
        frame.append(reinterpret_cast<const char*>(&length), 2);
    }
    if (!masked)
        return frame + payload;
    const QByteArray mask("\x12\x34\x56\x78", 4);
    frame.append(mask);
    for (qsizetype i = 0; i < payload.size(); ++i)
        frame.append(char(payload[i] ^ mask[i % 4]));
    return frame;
}

} // namespace zelvorn::test
