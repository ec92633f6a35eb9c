// What a client can make the sharing server hold or refuse others, whatever it
// sends or fails to read, with small bounds so that each abuse shows quickly.
#include "ShareTestSupport.h"
#include "share/PlayerViewServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <functional>

#include <memory>
#include <vector>

using namespace zelvorn;
using namespace zelvorn::test;

namespace {
const QHostAddress Here(QStringLiteral("127.0.0.1"));
const QHostAddress Elsewhere(QStringLiteral("127.0.0.2"));
const QHostAddress Third(QStringLiteral("127.0.0.3"));

// Every log line while it lives.
class LogRecorder {
public:
    // Keeps the handler that was in place, so that the destructor can put it back. Two recorders
    // must therefore end in the reverse order of their start.
    LogRecorder() { m_previous = qInstallMessageHandler(&LogRecorder::record); }
    ~LogRecorder() { qInstallMessageHandler(m_previous); }
    // Static because Qt's message handler is a plain function without an object to go with it. The
    // list outlives each recorder, so a test has to clear it before it counts on what is there.
    static QStringList& lines() {
        static QStringList recorded;
        return recorded;
    }

private:
    // The text is kept and not passed on to the previous handler, so it does not appear in the
    // test's output while a recorder lives.
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) {
        lines().append(text);
    }
    QtMessageHandler m_previous;
};

// A socket the server gives nothing to read: it takes at most one byte.
void stopReading(QTcpSocket& socket) {
    // Once Qt's own buffer is full it takes no more from the system, whose receive buffer then
    // fills and closes the TCP window. The server's writes stall from there on. Setting the size
    // to 0 lifts the bound again.
    socket.setReadBufferSize(1);
}
} // namespace

class ShareAbuseTest : public QObject {
    Q_OBJECT

    FixedPictureSource m_source;
    // Declared after the picture source it points to, so it is destroyed before it.
    std::unique_ptr<PlayerViewServer> m_server;

    // Sets the limits before the server listens, so that they hold from the first connection on.
    // Port 0 lets the system pick a free one, which the tests then ask for with port().
    void startServer(const ShareLimits& limits) {
        m_server = std::make_unique<PlayerViewServer>(&m_source);
        m_server->setLimits(limits);
        QVERIFY(m_server->start(0, QHostAddress::LocalHost));
    }
    // Adds the running server's token, as in "/live?t=" and the token. It can be called only after
    // startServer, since the token comes from the server.
    QString target(const char* path) const {
        return QString::fromLatin1(path) + QStringLiteral("?t=") +
               QString::fromLatin1(m_server->token());
    }
    // A whole request with its closing blank line. HTTP/1.1 keeps the connection open unless told
    // otherwise, so copies of it can be strung together as pipelined requests.
    QByteArray pictureRequest() const {
        return "GET " + target("/picture.svg").toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    }
    // What the server holds for its clients: the most any of its sockets
    // leaves unsent, and the most any holds read but not yet taken.
    struct Held {
        qsizetype Sockets = 0;
        qint64 Unsent = 0;
        qint64 Unread = 0;
    };
    Held heldByServer() const {
        Held held;
        // The search goes through all of the server's descendants, so a socket counts wherever
        // below the server it is owned. bytesToWrite is what Qt still holds; bytes already handed
        // to the system are not in it. The two sizes are maxima over the sockets and not sums.
        for (const QTcpSocket* socket : m_server->findChildren<QTcpSocket*>()) {
            ++held.Sockets;
            held.Unsent = std::max(held.Unsent, socket->bytesToWrite());
            held.Unread = std::max(held.Unread, socket->bytesAvailable());
        }
        return held;
    }
    // A live connection from `source` on a raw socket, past its first picture.
    void openViewer(QTcpSocket& socket, const QHostAddress& source = Here) {
        QVERIFY(connectFrom(socket, m_server->port(), source));
        // 101 is the status that switches the connection from HTTP to WebSocket frames; from here
        // on the raw socket speaks frames.
        const Handshake handshake = webSocketHandshake(socket, target("/live"));
        QCOMPARE(handshake.Status, 101);
    }

private slots:
    // Runs after every test function and every data row, also when one failed, so no server,
    // connection or token is carried over to the next.
    void cleanup() { m_server.reset(); }

    void pipelinedRequestsAreAnsweredOneAtATime() {
        ShareLimits limits;
        startServer(limits);
        m_source.setPicture("<svg>" + QByteArray(512 * 1024, 'a') + "</svg>");
        // Taken after the picture is set, so the difference later counts only what the requests
        // below caused.
        const int asked = m_source.asked();
        QTcpSocket client;
        QVERIFY(connectFrom(client, m_server->port(), Here, 0, 4096));
        stopReading(client);
        constexpr int Requests = 64;
        // All 64 requests go out in one write, before a single answer is read. A server that
        // answered them as they came would have to hold some 32 MB for this client.
        client.write(pictureRequest().repeated(Requests));
        QTest::qWait(500);
        // Only what the network itself holds was answered; the rest waits unread.
        QVERIFY2(m_source.asked() - asked <= 16,
                 qPrintable(QString::number(m_source.asked() - asked)));
        const Held held = heldByServer();
        QCOMPARE(held.Sockets, 1);
        // Room for one answer, not two: the picture is 512 * 1024 + 11 = 524,299 bytes and the
        // bound 525,312, which leaves 1,013 bytes for the answer's head.
        QVERIFY(held.Unsent <= 513 * 1024);
        // Requests not yet answered may fill the server's read buffer up to the limit for one
        // request head; the others have to wait in the network.
        QVERIFY(held.Unread <= limits.MaxRequestBytes);

        // Reading again, the client gets every answer. Its small window lets
        // little through at a time, so it reads as fast as it can.
        client.setReadBufferSize(0);
        QByteArray received;
        int answers = 0;
        const QDeadlineTimer deadline(10000);
        while (answers < Requests && !deadline.hasExpired()) {
            // Client and server share this thread's event loop, so the server gets to write only
            // while events are processed.
            QCoreApplication::processEvents();
            received += client.readAll();
            // Each match is cut off up to and including its first letter, so it cannot be found
            // twice. The picture holds nothing but its tags and the letter a, so a match is always
            // the head of an answer.
            for (qsizetype at; (at = received.indexOf("HTTP/1.1 200 OK")) >= 0;
                 received.remove(0, at + 1))
                ++answers;
            // The text searched for has 15 bytes, so a piece of it cut off at the end of a read
            // has at most 14, and 16 are enough to keep. No whole match is left in them to be
            // counted again.
            received = received.right(16); // what may hold the start of the next
        }
        QCOMPARE(answers, Requests);
        QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
    }

    // Every ping asks for a pong with the same payload. The flooder reads none of them, so they
    // would pile up in the server if it kept them all.
    void aViewerThatPingsAndNeverReadsHoldsLittle() {
        ShareLimits limits;
        startServer(limits);
        QTcpSocket flooder;
        QVERIFY(connectFrom(flooder, m_server->port(), Here, 0, 4096));
        QCOMPARE(webSocketHandshake(flooder, target("/live")).Status, 101);
        stopReading(flooder);
        QWebSocket reading;
        QList<QString> pushed;
        connect(&reading, &QWebSocket::textMessageReceived,
                [&pushed](const QString& text) { pushed.append(text); });
        reading.open(
            QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_server->port()) + target("/live")));
        // Both viewers must be in before the flood starts, or the second one's handshake would be
        // part of what is measured.
        QTRY_COMPARE(m_server->viewerCount(), 2);

        // 125 bytes is the most a control frame may carry. With 2 bytes of head and 4 of mask a
        // ping has 131 bytes, and its pong, which has no mask, 127.
        const QByteArray ping = clientFrame(0x9, QByteArray(125, 'p'));
        for (int i = 0; i < 64; ++i)
            flooder.write(ping.repeated(1024)); // 8 MB of pings in all
        QTest::qWait(1500);
        const Held held = heldByServer();
        QCOMPARE(held.Sockets, 2);
        // 65,536 pongs of 127 bytes would come to more than 8 MB, so 128 KB shows that most of
        // them were never queued.
        QVERIFY2(held.Unsent <= 128 * 1024, qPrintable(QString::number(held.Unsent)));
        QVERIFY(held.Unread <= limits.MaxRequestBytes);
        // The others are served as ever.
        m_source.setPicture("<svg width=\"60\" height=\"30\"/>");
        // Two pushes: the picture sent on joining and the one set just now.
        QTRY_COMPARE(pushed.size(), 2);
    }

    // Each row gives the bytes a viewer sends, the exact bytes that must come back, and whether
    // the viewer is still connected afterwards.
    void badFramesEndTheViewer_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("stays");

        // 0x88 is a final close frame, 2 its payload length, and 0x03ea the code 1002, protocol
        // error.
        const QByteArray protocolError("\x88\x02\x03\xea", 4);
        // The pong, 0x8a, carries the ping's payload back without a mask, as server frames must.
        // Text from a viewer is accepted and ignored, so the next row expects no answer.
        QTest::newRow("masked ping") << clientFrame(0x9, "hi") << QByteArray("\x8a\x02hi") << true;
        QTest::newRow("masked text") << clientFrame(0x1, "hello") << QByteArray() << true;
        QTest::newRow("masked close") << clientFrame(0x8, QByteArray("\x03\xe8", 2))
                                      << QByteArray("\x88\x02\x03\xe8", 4) << false;
        QTest::newRow("unmasked text")
            << clientFrame(0x1, "hello", false) << protocolError << false;
        QTest::newRow("unmasked ping") << clientFrame(0x9, "hi", false) << protocolError << false;
        // 0x81 becomes 0xc1, which sets the first reserved bit. No extension was agreed on that
        // could give it a meaning.
        QTest::newRow("reserved bit")
            << QByteArray(clientFrame(0x1, "hi")).replace(0, 1, "\xc1") << protocolError << false;
        QTest::newRow("unknown opcode") << clientFrame(0x3, "hi") << protocolError << false;
        // Control frames must not be split, and the last argument leaves out the final bit. The
        // next row breaks the other rule for them, with a payload one byte over 125.
        QTest::newRow("split ping")
            << clientFrame(0x9, "hi", true, false) << protocolError << false;
        QTest::newRow("long ping")
            << clientFrame(0x9, QByteArray(126, 'p')) << protocolError << false;
        QTest::newRow("long text")
            << clientFrame(0x1, QByteArray(2000, 't')) << protocolError << false;
        // 0xfe announces a mask and a 16-bit length, which is then 5 and would have fitted into
        // the second byte itself. The size 13 is given because the text contains zero bytes.
        QTest::newRow("length not at its shortest")
            << QByteArray("\x81\xfe\x00\x05\0\0\0\0hello", 13) << protocolError << false;
        QTest::newRow("empty close") << clientFrame(0x8, {}) << QByteArray("\x88\x00", 2) << false;
        // 0x0fa0 is 4000, from the range left to applications. The code is sent back, the reason
        // is not.
        QTest::newRow("close with a reason")
            << clientFrame(0x8, QByteArray("\x0f\xa0", 2) + "bye")
            << QByteArray("\x88\x02\x0f\xa0", 4) << false;
        // A close payload is either empty or starts with a code of two bytes, so one byte alone
        // cannot be read.
        QTest::newRow("close of one byte")
            << clientFrame(0x8, QByteArray("\x03", 1)) << protocolError << false;
        QTest::newRow("close with a code never sent")
            << clientFrame(0x8, QByteArray("\x03\xed", 2)) << protocolError << false; // 1005
        QTest::newRow("close with an unknown code")
            << clientFrame(0x8, QByteArray("\x07\xd0", 2)) << protocolError << false; // 2000
        // The code 1000 is good here; the bytes 0xff and 0xfe occur in no UTF-8 text.
        QTest::newRow("close with a reason not UTF-8")
            << clientFrame(0x8, QByteArray("\x03\xe8\xff\xfe", 4)) << protocolError << false;
    }

    void badFramesEndTheViewer() {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, answer);
        QFETCH(bool, stays);
        startServer({});
        QTcpSocket viewer;
        openViewer(viewer);
        // The viewer has had its first picture by now, so all that is received after the frame is
        // the answer to it.
        QTRY_COMPARE(m_server->viewerCount(), 1);
        viewer.write(frame);
        QByteArray received;
        if (stays) {
            // A fixed wait, since a row that expects no answer has nothing to wait for. It also
            // gives an unwanted close time to show.
            QTest::qWait(200);
            received = viewer.readAll();
            QCOMPARE(viewer.state(), QAbstractSocket::ConnectedState);
            QCOMPARE(m_server->viewerCount(), 1);
        } else {
            QTRY_COMPARE(viewer.state(), QAbstractSocket::UnconnectedState);
            // What arrived before the connection ended stays readable after it, so the close frame
            // can still be compared.
            received = viewer.readAll();
            QCOMPARE(m_server->viewerCount(), 0);
        }
        QCOMPARE(received, answer);
    }

    void theHostHoldingTheMostMakesRoom() {
        ShareLimits limits;
        limits.MaxTokenlessConnections = 6;
        // Far longer than the test runs, so an idle connection can end only because it had to make
        // room.
        limits.HeadDeadline = std::chrono::seconds(60);
        startServer(limits);
        // Viewers showed the token: they are never closed to make room.
        std::vector<std::unique_ptr<QTcpSocket>> viewers;
        for (int i = 0; i < 2; ++i) {
            viewers.push_back(std::make_unique<QTcpSocket>());
            openViewer(*viewers.back(), Elsewhere);
        }
        // Both viewers must have left the count of token-less connections before that count is
        // filled to exactly six.
        QTRY_COMPARE(m_server->viewerCount(), 2);
        // Idle token-less connections, oldest first: four from one host, two from another.
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        const auto open = [&](const QHostAddress& from) {
            idle.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(connectFrom(*idle.back(), m_server->port(), from));
            QTest::qWait(20); // taken in this order
        };
        // By index, Elsewhere holds 0, 2, 4 and 5, and Third holds 1 and 3.
        for (const QHostAddress& from : {Elsewhere, Third, Elsewhere, Third, Elsewhere, Elsewhere})
            open(from);
        // The six idle connections and the two viewers; the limit is reached but not passed.
        QTRY_COMPARE(m_server->connectionCount(), 8);

        // Each newcomer closes the oldest of the host that holds the most; of
        // two that hold as many, the one whose oldest is older.
        open(Here);
        QTRY_COMPARE(idle[0]->state(), QAbstractSocket::UnconnectedState);
        open(QHostAddress(QStringLiteral("127.0.0.9")));
        QTRY_COMPARE(idle[2]->state(), QAbstractSocket::UnconnectedState);
        open(QHostAddress(QStringLiteral("127.0.0.10")));
        QTRY_COMPARE(idle[1]->state(), QAbstractSocket::UnconnectedState);
        QTest::qWait(100);
        // The newcomers are 6, 7 and 8. With 3, 4 and 5 they make up the limit of six again.
        for (const std::size_t stays : {3u, 4u, 5u, 6u, 7u, 8u})
            QVERIFY2(idle[stays]->state() == QAbstractSocket::ConnectedState,
                     qPrintable(QString::number(stays)));
        QCOMPARE(m_server->connectionCount(), 8);

        // A player's page load makes room too; the viewers were never touched.
        QTcpSocket page;
        QVERIFY(connectFrom(page, m_server->port(), QHostAddress(QStringLiteral("127.0.0.11"))));
        page.write("GET " + target("/").toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // peek leaves the bytes in the socket, so the test can be repeated while the answer is
        // still arriving. The text compared is 12 bytes long.
        QTRY_VERIFY(page.peek(12) == "HTTP/1.1 200");
        QCOMPARE(m_server->viewerCount(), 2);
        for (const auto& viewer : viewers)
            QCOMPARE(viewer->state(), QAbstractSocket::ConnectedState);
    }

    void reconnectingHostsCannotKeepAPlayerOut() {
        ShareLimits limits;
        limits.MaxTokenlessConnections = 16;
        // Short, so that the idle connections keep being closed and opened again while the pages
        // load.
        limits.HeadDeadline = std::chrono::milliseconds(300);
        startServer(limits);
        // Four hosts, four idle connections each, each opened again once it is closed.
        std::function<void(QHostAddress)> hold;
        QObject holders; // goes first, and its sockets with it
        hold = [&](const QHostAddress& from) {
            // Owned by holders, so that sockets still open at the end of the test go with it.
            auto* socket = new QTcpSocket(&holders);
            if (!connectFrom(*socket, m_server->port(), from))
                return;
            // Queued, so the socket is replaced from the event loop and not in the middle of its
            // own signal. With the socket as context the call is dropped if the socket goes first.
            connect(socket, &QTcpSocket::disconnected, socket, [&hold, socket, from] {
                socket->deleteLater();
                hold(from);
            }, Qt::QueuedConnection);
        };
        for (int i = 0; i < 16; ++i)
            hold(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i % 4)));
        QTRY_COMPARE(m_server->connectionCount(), 16);

        int loaded = 0;
        for (int i = 0; i < 10; ++i) {
            QTcpSocket page;
            // This host holds one connection and the others up to four each, so room has to be
            // made at their expense and not at the page's.
            QVERIFY(connectFrom(page, m_server->port(), QHostAddress(QStringLiteral("127.0.0.50"))));
            page.write("GET " + target("/").toLatin1() +
                       " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
            if (QTest::qWaitFor([&] { return page.peek(12) == "HTTP/1.1 200"; }, 2000))
                ++loaded;
            // Gives the holders time to take the freed places again, so that the next page meets a
            // crowded server too.
            QTest::qWait(100);
        }
        QCOMPARE(loaded, 10);
    }

    void aConnectionOnAViewersPortMeetsItsDeadline() {
        ShareLimits limits;
        limits.HeadDeadline = std::chrono::milliseconds(300);
        startServer(limits);
        // Token-less from one address, then a viewer from another on the same port.
        QTcpSocket intruder;
        QVERIFY(connectFrom(intruder, m_server->port(), Elsewhere));
        QTcpSocket viewer;
        // Binds the viewer to the port number the intruder has. The two differ only in their
        // address, so a server that looked at ports alone would take the intruder for the viewer
        // and spare it the deadline.
        QVERIFY(connectFrom(viewer, m_server->port(), Here, intruder.localPort()));
        QCOMPARE(webSocketHandshake(viewer, target("/live")).Status, 101);
        QTRY_COMPARE(m_server->viewerCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(intruder.state(), QAbstractSocket::UnconnectedState, 3000);
        // The other direction: ending the intruder must not end the viewer with the same port
        // number.
        QCOMPARE(viewer.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(m_server->viewerCount(), 1);
    }

    void aClientThatClosesAfterTheAnswerIsClosed_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("closes");
        // The heads here lack the closing blank line, so that rows can add headers; the test adds
        // it. TOKEN stands in because the rows are made before a server and its token exist.
        const QByteArray get = "GET /picture.svg?t=TOKEN HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        QTest::newRow("HTTP/1.1") << get << false;
        QTest::newRow("keep-alive") << get + "Connection: keep-alive\r\n" << false;
        QTest::newRow("close") << get + "Connection: close\r\n" << true;
        // The header is a list and its words ignore case, so Close counts here and outweighs
        // keep-alive.
        QTest::newRow("close among others") << get + "Connection: keep-alive, Close\r\n" << true;
        // HTTP/1.0 closes after the answer by default, HTTP/1.1 does not; the next row asks for
        // the opposite of that default.
        QTest::newRow("HTTP/1.0")
            << QByteArray("GET /picture.svg?t=TOKEN HTTP/1.0\r\nHost: 127.0.0.1\r\n") << true;
        QTest::newRow("HTTP/1.0 keep-alive")
            << QByteArray("GET /picture.svg?t=TOKEN HTTP/1.0\r\nHost: 127.0.0.1\r\n"
                          "Connection: keep-alive\r\n")
            << false;
        // A body is never read, so nothing after it could be told from a request.
        QTest::newRow("a body") << get + "Content-Length: 3\r\n" << true;
    }

    void aClientThatClosesAfterTheAnswerIsClosed() {
        QFETCH(QByteArray, head);
        QFETCH(bool, closes);
        startServer({});
        head.replace("TOKEN", m_server->token());
        QTcpSocket client;
        QVERIFY(connectFrom(client, m_server->port(), Here));
        // A second, good request follows in the same write. It is answered only if the connection
        // is kept, so the number of answers tells the two cases apart.
        client.write(head + "\r\n" + (head.contains("Length: 3") ? "abc" : "") + pictureRequest());
        QByteArray received;
        (void)QTest::qWaitFor(
            [&] {
                received += client.readAll();
                // Counting heads alone could stop while the last picture is still arriving, so the
                // end of the picture is awaited too. The result is ignored because the comparisons
                // below show better what was wrong.
                return received.count("HTTP/1.1 200") == (closes ? 1 : 2) &&
                       received.endsWith(m_source.picture());
            },
            3000);
        QCOMPARE(received.count("HTTP/1.1 200"), closes ? 1 : 2);
        QCOMPARE(received.contains("Connection: close\r\n"), closes);
        if (closes)
            QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
        else
            QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
    }

    void refusalsEndTheConnectionAndLogNothing_data() {
        QTest::addColumn<QByteArray>("refused");
        QTest::addColumn<int>("status");
        // A complete and valid upgrade, so the rows that use it are refused for their token, path
        // or method and not for the handshake.
        const QByteArray upgrade =
            "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
            "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
        QTest::newRow("page without token")
            << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") << 403;
        QTest::newRow("live without token")
            << "GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\n" + upgrade + "\r\n"
            << 403;
        // The token is right, but only /live can be upgraded.
        QTest::newRow("live elsewhere")
            << "GET /picture.svg?t=TOKEN HTTP/1.1\r\nHost: 127.0.0.1\r\n" + upgrade + "\r\n"
            << 404;
        QTest::newRow("live by POST")
            << "POST /live?t=TOKEN HTTP/1.1\r\nHost: 127.0.0.1\r\n" + upgrade + "\r\n"
            << 405;
        // Heads that a server could read in two ways, or that are not plainly HTTP/1.x.
        const QByteArray get = "GET /picture.svg?t=TOKEN HTTP/1.1\r\n";
        const QByteArray host = "Host: 127.0.0.1\r\n";
        QTest::newRow("two lengths")
            << get + host + "Content-Length: 0\r\nContent-Length: 39\r\n\r\n" << 400;
        // Refused even though both lengths agree: a repeated length is not resolved, whatever its
        // values.
        QTest::newRow("two equal lengths")
            << get + host + "Content-Length: 0\r\nContent-Length: 0\r\n\r\n" << 400;
        QTest::newRow("length not a number") << get + host + "Content-Length: 1e3\r\n\r\n" << 400;
        QTest::newRow("negative length") << get + host + "Content-Length: -1\r\n\r\n" << 400;
        QTest::newRow("chunked") << get + host + "Transfer-Encoding: chunked\r\n\r\n" << 400;
        QTest::newRow("identity") << get + host + "Transfer-Encoding: identity\r\n\r\n" << 400;
        QTest::newRow("CR in the target")
            << "GET /picture.svg?t=TOKEN\r HTTP/1.1\r\n" + host + "\r\n" << 400;
        // The size is given because the text has a zero byte in it, at which a plain C string
        // would end: 24 bytes up to it, the byte itself, and 11 after it.
        QTest::newRow("NUL in the target")
            << QByteArray("GET /picture.svg?t=TOKEN\0 HTTP/1.1\r\n", 36) + host + "\r\n" << 400;
        QTest::newRow("CR in a value") << get + host + "X-Note: a\rb\r\n\r\n" << 400;
        QTest::newRow("NUL in a value")
            << get + host + QByteArray("X-Note: a\0b\r\n\r\n", 15) << 400;
        QTest::newRow("HTTP/1.2") << "GET /picture.svg?t=TOKEN HTTP/1.2\r\n" + host + "\r\n" << 400;
        QTest::newRow("HTTP/0.9") << "GET /picture.svg?t=TOKEN HTTP/0.9\r\n" + host + "\r\n" << 400;
        QTest::newRow("HTTP/2.0") << "GET /picture.svg?t=TOKEN HTTP/2.0\r\n" + host + "\r\n" << 400;
        QTest::newRow("no host") << get + "\r\n" << 400;
        // Header names ignore case, so this is a second Host.
        QTest::newRow("two hosts") << get + host + "host: elsewhere\r\n\r\n" << 400;
        QTest::newRow("bare LF") << "GET /picture.svg?t=TOKEN HTTP/1.1\n" + host + "\r\n" << 400;
        QTest::newRow("folded line") << get + host + "X-Note: a\r\n b\r\n\r\n" << 400;
    }

    void refusalsEndTheConnectionAndLogNothing() {
        QFETCH(QByteArray, refused);
        QFETCH(int, status);
        startServer({});
        refused.replace("TOKEN", m_server->token());
        const LogRecorder log;
        // The list still holds what earlier rows recorded.
        LogRecorder::lines().clear();
        for (int i = 0; i < 20; ++i) {
            QTcpSocket client;
            QVERIFY(connectFrom(client, m_server->port(), Here));
            // What follows a refusal is not answered, though it would be good.
            client.write(refused + pictureRequest());
            QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
            const QByteArray answer = client.readAll();
            // "HTTP/1.1 " takes the first 9 characters, the status the next 3.
            QCOMPARE(answer.mid(9, 3).toInt(), status);
            QCOMPARE(answer.count("HTTP/1.1"), 1);
        }
        QCOMPARE(LogRecorder::lines(), QStringList());
    }
};

QTEST_MAIN(ShareAbuseTest)
#include "ShareAbuseTest.moc"
