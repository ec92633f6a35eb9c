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

#include <memory>
#include <vector>

using namespace zelvorn;
using namespace zelvorn::test;

namespace {
const QHostAddress Here(QStringLiteral("127.0.0.1"));
const QHostAddress Elsewhere(QStringLiteral("127.0.0.2"));

// Every log line while it lives.
class LogRecorder {
public:
    LogRecorder() { m_previous = qInstallMessageHandler(&LogRecorder::record); }
    ~LogRecorder() { qInstallMessageHandler(m_previous); }
    static QStringList& lines() {
        static QStringList recorded;
        return recorded;
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) {
        lines().append(text);
    }
    QtMessageHandler m_previous;
};

// A socket the server gives nothing to read: it takes at most one byte.
void stopReading(QTcpSocket& socket) {
    socket.setReadBufferSize(1);
}
} // namespace

class ShareAbuseTest : public QObject {
    Q_OBJECT

    FixedPictureSource m_source;
    std::unique_ptr<PlayerViewServer> m_server;

    void startServer(const ShareLimits& limits) {
        m_server = std::make_unique<PlayerViewServer>(&m_source);
        m_server->setLimits(limits);
        QCOMPARE(m_server->start(0, QHostAddress::LocalHost),
                 PlayerViewServer::StartResult::Started);
    }
    QString target(const char* path) const {
        return QString::fromLatin1(path) + QStringLiteral("?t=") +
               QString::fromLatin1(m_server->token());
    }
    QByteArray pictureRequest() const {
        return "GET " + target("/picture.svg").toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    }
    // What the server holds for its clients: the most any of its sockets
    // leaves unsent, and the most any holds read but not yet taken.
    struct THeld {
        qsizetype Sockets = 0;
        qint64 Unsent = 0;
        qint64 Unread = 0;
    };
    THeld heldByServer() const {
        THeld held;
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
        const Handshake handshake = webSocketHandshake(socket, target("/live"));
        QCOMPARE(handshake.Status, 101);
    }

private slots:
    void cleanup() { m_server.reset(); }

    void pipelinedRequestsAreAnsweredOneAtATime() {
        ShareLimits limits;
        startServer(limits);
        m_source.setPicture("<svg>" + QByteArray(512 * 1024, 'a') + "</svg>");
        const int asked = m_source.asked();
        QTcpSocket client;
        QVERIFY(connectFrom(client, m_server->port(), Here, 0, 4096));
        stopReading(client);
        constexpr int Requests = 64;
        client.write(pictureRequest().repeated(Requests));
        QTest::qWait(500);
        // Only what the network itself holds was answered; the rest waits unread.
        QVERIFY2(m_source.asked() - asked <= 16,
                 qPrintable(QString::number(m_source.asked() - asked)));
        const THeld held = heldByServer();
        QCOMPARE(held.Sockets, 1);
        QVERIFY(held.Unsent <= 513 * 1024);
        QVERIFY(held.Unread <= limits.MaxRequestBytes);

        // Reading again, the client gets every answer. Its small window lets
        // little through at a time, so it reads as fast as it can.
        client.setReadBufferSize(0);
        QByteArray received;
        int answers = 0;
        const QDeadlineTimer deadline(10000);
        while (answers < Requests && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            received += client.readAll();
            for (qsizetype at; (at = received.indexOf("HTTP/1.1 200 OK")) >= 0;
                 received.remove(0, at + 1))
                ++answers;
            received = received.right(16); // what may hold the start of the next
        }
        QCOMPARE(answers, Requests);
        QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
    }

    void aViewerThatPingsAndNeverReadsHoldsLittle() {
        ShareLimits limits;
        limits.MaxUnsentBytes = 64 * 1024;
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
        QTRY_COMPARE(m_server->viewerCount(), 2);

        const QByteArray ping = clientFrame(0x9, QByteArray(125, 'p'));
        for (int i = 0; i < 64; ++i)
            flooder.write(ping.repeated(1024)); // 8 MB of pings in all
        QTest::qWait(1500);
        const THeld held = heldByServer();
        QCOMPARE(held.Sockets, 2);
        QVERIFY2(held.Unsent <= limits.MaxUnsentBytes, qPrintable(QString::number(held.Unsent)));
        QVERIFY(held.Unread <= limits.MaxRequestBytes);
        // The others are served as ever.
        m_source.setPicture("<svg width=\"60\" height=\"30\"/>");
        QTRY_COMPARE(pushed.size(), 2);
    }

    void badFramesEndTheViewer_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("stays");

        const QByteArray protocolError("\x88\x02\x03\xea", 4);
        QTest::newRow("masked ping") << clientFrame(0x9, "hi") << QByteArray("\x8a\x02hi") << true;
        QTest::newRow("masked text") << clientFrame(0x1, "hello") << QByteArray() << true;
        QTest::newRow("masked close") << clientFrame(0x8, QByteArray("\x03\xe8", 2))
                                      << QByteArray("\x88\x02\x03\xe8", 4) << false;
        QTest::newRow("unmasked text")
            << clientFrame(0x1, "hello", false) << protocolError << false;
        QTest::newRow("unmasked ping") << clientFrame(0x9, "hi", false) << protocolError << false;
        QTest::newRow("reserved bit")
            << QByteArray(clientFrame(0x1, "hi")).replace(0, 1, "\xc1") << protocolError << false;
        QTest::newRow("unknown opcode") << clientFrame(0x3, "hi") << protocolError << false;
        QTest::newRow("split ping")
            << clientFrame(0x9, "hi", true, false) << protocolError << false;
        QTest::newRow("long ping")
            << clientFrame(0x9, QByteArray(126, 'p')) << protocolError << false;
        QTest::newRow("long text")
            << clientFrame(0x1, QByteArray(2000, 't')) << protocolError << false;
    }

    void badFramesEndTheViewer() {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, answer);
        QFETCH(bool, stays);
        startServer({});
        QTcpSocket viewer;
        openViewer(viewer);
        QTRY_COMPARE(m_server->viewerCount(), 1);
        viewer.write(frame);
        QByteArray received;
        if (stays) {
            QTest::qWait(200);
            received = viewer.readAll();
            QCOMPARE(viewer.state(), QAbstractSocket::ConnectedState);
            QCOMPARE(m_server->viewerCount(), 1);
        } else {
            QTRY_COMPARE(viewer.state(), QAbstractSocket::UnconnectedState);
            received = viewer.readAll();
            QCOMPARE(m_server->viewerCount(), 0);
        }
        QCOMPARE(received, answer);
    }

    void oneAddressCannotTakeEverySeat() {
        ShareLimits limits;
        limits.MaxConnectionsPerAddress = 3;
        limits.MaxConnections = 12;
        startServer(limits);
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < 6; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(connectFrom(*idle.back(), m_server->port(), Here));
        }
        // Its share stays open; the others are closed at once.
        QTRY_COMPARE(m_server->connectionCount(), 3);
        QTRY_VERIFY(std::count_if(idle.begin(), idle.end(), [](const auto& socket) {
                        return socket->state() == QAbstractSocket::UnconnectedState;
                    }) == 3);

        // Another address gets the page and a live connection all the same.
        QTcpSocket page;
        QVERIFY(connectFrom(page, m_server->port(), Elsewhere));
        page.write("GET " + target("/").toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QTRY_VERIFY(page.peek(12) == "HTTP/1.1 200");
        QTcpSocket viewer;
        openViewer(viewer, QHostAddress(QStringLiteral("127.0.0.3")));
        QTRY_COMPARE(m_server->viewerCount(), 1);

        // Live connections need the token and have their own seats: they do not
        // count against their address.
        idle.clear();
        QTRY_COMPARE(m_server->connectionCount(), 2);
        std::vector<std::unique_ptr<QTcpSocket>> viewers;
        for (int i = 0; i < 5; ++i) {
            viewers.push_back(std::make_unique<QTcpSocket>());
            openViewer(*viewers.back());
        }
        QTRY_COMPARE(m_server->viewerCount(), 6);
    }

    void aConnectionOnAViewersPortMeetsItsDeadline() {
        ShareLimits limits;
        limits.RequestDeadline = std::chrono::milliseconds(300);
        startServer(limits);
        // Token-less from one address, then a viewer from another on the same port.
        QTcpSocket intruder;
        QVERIFY(connectFrom(intruder, m_server->port(), Elsewhere));
        QTcpSocket viewer;
        QVERIFY(connectFrom(viewer, m_server->port(), Here, intruder.localPort()));
        QCOMPARE(webSocketHandshake(viewer, target("/live")).Status, 101);
        QTRY_COMPARE(m_server->viewerCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(intruder.state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(viewer.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(m_server->viewerCount(), 1);
    }

    void refusalsEndTheConnectionAndLogNothing_data() {
        QTest::addColumn<QByteArray>("refused");
        QTest::addColumn<int>("status");
        const QByteArray upgrade =
            "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
            "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
        QTest::newRow("page without token")
            << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") << 403;
        QTest::newRow("live without token")
            << "GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\n" + upgrade + "\r\n"
            << 403;
        QTest::newRow("live elsewhere")
            << "GET /picture.svg?t=TOKEN HTTP/1.1\r\nHost: 127.0.0.1\r\n" + upgrade + "\r\n"
            << 404;
        QTest::newRow("live by POST")
            << "POST /live?t=TOKEN HTTP/1.1\r\nHost: 127.0.0.1\r\n" + upgrade + "\r\n"
            << 405;
    }

    void refusalsEndTheConnectionAndLogNothing() {
        QFETCH(QByteArray, refused);
        QFETCH(int, status);
        startServer({});
        refused.replace("TOKEN", m_server->token());
        const LogRecorder log;
        LogRecorder::lines().clear();
        for (int i = 0; i < 20; ++i) {
            QTcpSocket client;
            QVERIFY(connectFrom(client, m_server->port(), Here));
            // What follows a refusal is not answered, though it would be good.
            client.write(refused + pictureRequest());
            QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
            const QByteArray answer = client.readAll();
            QCOMPARE(answer.mid(9, 3).toInt(), status);
            QCOMPARE(answer.count("HTTP/1.1"), 1);
        }
        QCOMPARE(LogRecorder::lines(), QStringList());
    }
};

QTEST_MAIN(ShareAbuseTest)
#include "ShareAbuseTest.moc"
