#include "ShareTestSupport.h"
#include "share/PlayerViewServer.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <memory>

using namespace zelvorn;
using namespace zelvorn::test;

namespace {
enum class TokenKind { Valid, None, Wrong, Earlier, Longer };

QString withToken(const QString& path, TokenKind kind, const QByteArray& valid,
                  const QByteArray& earlier) {
    switch (kind) {
    case TokenKind::Valid:
        return path + QStringLiteral("?t=") + QString::fromLatin1(valid);
    case TokenKind::None:
        return path;
    case TokenKind::Wrong:
        return path + QStringLiteral("?t=") + QString(valid.size(), QLatin1Char('0'));
    case TokenKind::Earlier:
        return path + QStringLiteral("?t=") + QString::fromLatin1(earlier);
    case TokenKind::Longer:
        return path + QStringLiteral("?t=") + QString::fromLatin1(valid) + QLatin1Char('0');
    }
    return path;
}

// A live connection as a browser opens it; waits until it is open or closed.
struct TViewer {
    QWebSocket Socket;
    QList<QString> Messages;
    explicit TViewer(const QString& url) {
        QObject::connect(&Socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { Messages.append(text); });
        Socket.open(QUrl(url));
        // Tests look at the state that came of it, whichever it is.
        (void)QTest::qWaitFor(
            [this] {
                return Socket.state() == QAbstractSocket::ConnectedState ||
                       Socket.state() == QAbstractSocket::UnconnectedState;
            },
            5000);
    }
};

} // namespace

Q_DECLARE_METATYPE(TokenKind)

class ShareServerTest : public QObject {
    Q_OBJECT

    FixedPictureSource m_source{"<svg width=\"90\" height=\"60\"><text>(7)</text></svg>"};
    std::unique_ptr<PlayerViewServer> m_server;
    QNetworkAccessManager m_network;
    QByteArray m_earlierToken;

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()); }
    QString wsBase() const { return QStringLiteral("ws://127.0.0.1:%1").arg(m_server->port()); }
    void startServer(const ShareLimits& limits = {}) {
        m_server->setLimits(limits);
        QCOMPARE(m_server->start(0, QHostAddress::LocalHost),
                 PlayerViewServer::StartResult::Started);
    }

private slots:
    void init() {
        m_server = std::make_unique<PlayerViewServer>(&m_source);
        // A run before this one, whose token must no longer open anything.
        startServer();
        m_earlierToken = m_server->token();
        m_server->stop();
        startServer();
        QVERIFY(m_server->token() != m_earlierToken);
        m_network.clearConnectionCache();
    }
    void cleanup() { m_server.reset(); }

    void tokensAreFreshAndLong() {
        QCOMPARE(m_server->token().size(), 32); // 128 bits in hexadecimal
        QVERIFY(!m_server->token().contains(m_earlierToken.left(8)));
        QVERIFY(m_server->pageAddress(QStringLiteral("192.168.1.5"))
                    .startsWith(QStringLiteral("http://192.168.1.5:%1/?t=").arg(m_server->port())));
        QVERIFY(m_server->pageAddress(QStringLiteral("192.168.1.5")).endsWith(m_server->token()));
    }

    void requests_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<TokenKind>("token");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("type");

        QTest::newRow("page") << QByteArray("GET") << "/" << TokenKind::Valid << 200
                              << QByteArray("text/html; charset=utf-8");
        QTest::newRow("script") << QByteArray("GET") << "/player.js" << TokenKind::Valid << 200
                                << QByteArray("text/javascript; charset=utf-8");
        QTest::newRow("picture") << QByteArray("GET") << "/picture.svg" << TokenKind::Valid << 200
                                 << QByteArray("image/svg+xml");
        for (const char* path : {"/", "/player.js", "/picture.svg", "/live", "/missing"}) {
            const QByteArray name(path);
            QTest::newRow("no token " + name)
                << QByteArray("GET") << path << TokenKind::None << 403 << QByteArray();
            QTest::newRow("wrong token " + name)
                << QByteArray("GET") << path << TokenKind::Wrong << 403 << QByteArray();
            QTest::newRow("earlier run's token " + name)
                << QByteArray("GET") << path << TokenKind::Earlier << 403 << QByteArray();
            QTest::newRow("token and more " + name)
                << QByteArray("GET") << path << TokenKind::Longer << 403 << QByteArray();
            QTest::newRow("POST without token " + name)
                << QByteArray("POST") << path << TokenKind::None << 403 << QByteArray();
        }
        QTest::newRow("unknown path")
            << QByteArray("GET") << "/missing" << TokenKind::Valid << 404 << QByteArray();
        QTest::newRow("a file's path")
            << QByteArray("GET") << "/../../etc/passwd" << TokenKind::Valid << 404 << QByteArray();
        QTest::newRow("the resource path")
            << QByteArray("GET") << "/share/index.html" << TokenKind::Valid << 404 << QByteArray();
        QTest::newRow("POST unknown path")
            << QByteArray("POST") << "/missing" << TokenKind::Valid << 404 << QByteArray();
        for (const char* method : {"POST", "PUT", "DELETE", "HEAD", "OPTIONS", "PATCH"})
            for (const char* path : {"/", "/player.js", "/picture.svg", "/live"})
                QTest::newRow(QByteArray(method) + " " + path)
                    << QByteArray(method) << path << TokenKind::Valid << 405 << QByteArray();
        QTest::newRow("live without upgrade")
            << QByteArray("GET") << "/live" << TokenKind::Valid << 426 << QByteArray();
    }

    void requests() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(TokenKind, token);
        QFETCH(int, status);
        QFETCH(QByteArray, type);

        const HttpAnswer answer = request(
            m_network, method, base() + withToken(path, token, m_server->token(), m_earlierToken));
        QCOMPARE(answer.Status, status);
        QCOMPARE(answer.header("Content-Type"), type);
        if (status != 200) {
            // A refusal says nothing more than its status.
            QVERIFY(answer.Body.isEmpty());
            return;
        }
        QCOMPARE(answer.header("Cache-Control"), QByteArray("no-store"));
        const QByteArray policy = answer.header("Content-Security-Policy");
        QVERIFY(policy.contains("default-src 'none'"));
        // The live connection goes back to where the page came from, nowhere else.
        QVERIFY2(policy.contains("connect-src 'self';"), policy.constData());
        if (path == QLatin1String("/picture.svg"))
            QCOMPARE(answer.Body, m_source.picture());
        if (path == QLatin1String("/")) {
            // The page asks for its script with the token, and for nothing outside.
            QVERIFY(answer.Body.contains("player.js?t=" + m_server->token()));
            QVERIFY(!answer.Body.contains("http:") && !answer.Body.contains("https:"));
        }
    }

    void liveConnections_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<TokenKind>("token");
        QTest::addColumn<int>("status");

        QTest::newRow("token") << "/live" << TokenKind::Valid << 101;
        QTest::newRow("no token") << "/live" << TokenKind::None << 403;
        QTest::newRow("wrong token") << "/live" << TokenKind::Wrong << 403;
        QTest::newRow("earlier run's token") << "/live" << TokenKind::Earlier << 403;
        QTest::newRow("token and more") << "/live" << TokenKind::Longer << 403;
        QTest::newRow("another path") << "/picture.svg" << TokenKind::Valid << 404;
        QTest::newRow("no such path") << "/elsewhere" << TokenKind::Valid << 404;
    }

    void liveConnections() {
        QFETCH(QString, path);
        QFETCH(TokenKind, token);
        QFETCH(int, status);

        const QString target = withToken(path, token, m_server->token(), m_earlierToken);
        const Handshake handshake = webSocketHandshake(m_server->port(), target);
        QCOMPARE(handshake.Status, status);
        QSignalSpy viewers(m_server.get(), &PlayerViewServer::viewerCountChanged);
        TViewer viewer(wsBase() + target);
        if (status != 101) {
            // A refusal says nothing more than its status; no picture follows.
            QVERIFY(handshake.Rest.isEmpty());
            QCOMPARE(viewer.Socket.state(), QAbstractSocket::UnconnectedState);
            m_source.setPicture("<svg width=\"30\" height=\"30\"><text>(8)</text></svg>");
            QTest::qWait(50);
            QVERIFY(viewer.Messages.isEmpty());
            QCOMPARE(m_server->viewerCount(), 0);
            QVERIFY(viewers.isEmpty());
            return;
        }
        // The picture at once, then each new one, and the same one again not at all.
        QTRY_COMPARE(viewer.Messages.size(), 1);
        QCOMPARE(viewer.Messages[0].toUtf8(), m_source.picture());
        QTRY_COMPARE(m_server->viewerCount(), 1); // the raw handshake's has gone
        const QByteArray next = "<svg width=\"60\" height=\"30\"><text>(9)</text></svg>";
        m_source.setPicture(next);
        QTRY_COMPARE(viewer.Messages.size(), 2);
        QCOMPARE(viewer.Messages[1].toUtf8(), next);
        m_source.setPicture(next);
        QTest::qWait(50);
        QCOMPARE(viewer.Messages.size(), 2);

        viewer.Socket.close();
        QTRY_COMPARE(m_server->viewerCount(), 0);
    }

    void stoppingEndsEveryConnection() {
        TViewer viewer(wsBase() +
                       withToken(QStringLiteral("/live"), TokenKind::Valid, m_server->token(), {}));
        QTRY_COMPARE(m_server->viewerCount(), 1);
        const quint16 port = m_server->port();
        m_server->stop();
        QTRY_COMPARE(viewer.Socket.state(), QAbstractSocket::UnconnectedState);
        // The code by which the page knows that its address no longer works.
        QCOMPARE(int(viewer.Socket.closeCode()), 4000);
        QCOMPARE(m_server->viewerCount(), 0);
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!probe.waitForConnected(1000)); // nothing listens any more
    }

    void viewersAreCapped() {
        ShareLimits limits;
        limits.MaxViewers = 2;
        m_server->stop();
        startServer(limits);
        const QString url =
            wsBase() + withToken(QStringLiteral("/live"), TokenKind::Valid, m_server->token(), {});
        TViewer first(url), second(url);
        QTRY_COMPARE(m_server->viewerCount(), 2);
        const Handshake third = webSocketHandshake(
            m_server->port(),
            withToken(QStringLiteral("/live"), TokenKind::Valid, m_server->token(), {}));
        QCOMPARE(third.Status, 503);
        QVERIFY(third.Rest.isEmpty());
        QCOMPARE(m_server->viewerCount(), 2);
        // A seat that frees up can be taken again.
        first.Socket.close();
        QTRY_COMPARE(m_server->viewerCount(), 1);
        TViewer fourth(url);
        QTRY_COMPARE(m_server->viewerCount(), 2);
        QTRY_COMPARE(fourth.Messages.size(), 1);
    }

    void aViewerThatStopsReadingIsDropped() {
        ShareLimits limits;
        limits.MaxUnsentBytes = 256 * 1024;
        m_server->stop();
        startServer(limits);
        const QString live =
            withToken(QStringLiteral("/live"), TokenKind::Valid, m_server->token(), {});
        QTcpSocket stalled;
        QCOMPARE(webSocketHandshake(stalled, m_server->port(), live).Status, 101);
        stalled.setReadBufferSize(1); // from here on it takes nothing
        TViewer reading(wsBase() + live);
        QTRY_COMPARE(m_server->viewerCount(), 2);

        // What the stalled one leaves unsent piles up until it is let go; the
        // other one is pushed every picture all along.
        for (int i = 0; i < 40 && m_server->viewerCount() == 2; ++i) {
            m_source.setPicture("<svg>" + QByteArray(1024 * 1024, char('a' + i % 26)) + "</svg>");
            QTRY_COMPARE(reading.Messages.size(), i + 2);
        }
        QCOMPARE(m_server->viewerCount(), 1);
        QCOMPARE(reading.Socket.state(), QAbstractSocket::ConnectedState);
    }

    void oversizedAndStalledRequestsAreDropped_data() {
        QTest::addColumn<QByteArray>("sent");
        const QByteArray start = "GET /?t=TOKEN HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        QTest::newRow("huge header") << start + "X-Pad: " + QByteArray(64 * 1024, 'a') + "\r\n\r\n";
        QTest::newRow("huge body") << "POST /?t=TOKEN HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                      "Content-Length: 1000000\r\n\r\n" +
                                          QByteArray(200 * 1024, 'a');
        QTest::newRow("huge path") << "GET /?t=TOKEN&x=" + QByteArray(64 * 1024, 'a') +
                                          " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        QTest::newRow("never finished") << start;
        QTest::newRow("not HTTP") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11);
    }

    void oversizedAndStalledRequestsAreDropped() {
        QFETCH(QByteArray, sent);
        ShareLimits limits;
        limits.RequestDeadline = std::chrono::milliseconds(300);
        m_server->stop();
        startServer(limits);
        sent.replace("TOKEN", m_server->token());

        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, m_server->port());
        QVERIFY(client.waitForConnected(2000));
        client.write(sent);
        // Meanwhile the others are served as ever.
        QCOMPARE(request(m_network, "GET", base() + "/picture.svg?t=" + m_server->token()).Status,
                 200);
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, 3000);
        QVERIFY(!client.readAll().contains(" 200 "));
    }

    void connectionsAreCapped() {
        ShareLimits limits;
        limits.MaxConnections = 3;
        limits.RequestDeadline = std::chrono::milliseconds(500);
        m_server->stop();
        startServer(limits);
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < 3; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, m_server->port());
            QVERIFY(idle.back()->waitForConnected(2000));
        }
        QTest::qWait(50);
        QTcpSocket extra;
        extra.connectToHost(QHostAddress::LocalHost, m_server->port());
        extra.waitForConnected(2000);
        QTRY_COMPARE_WITH_TIMEOUT(extra.state(), QAbstractSocket::UnconnectedState, 2000);
        // The idle ones run out of time and make room.
        for (const auto& socket : idle)
            QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 3000);
        QCOMPARE(request(m_network, "GET", base() + "/?t=" + m_server->token()).Status, 200);
    }

    void busyPort() {
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost));
        PlayerViewServer second(&m_source);
        QCOMPARE(second.start(other.serverPort(), QHostAddress::LocalHost),
                 PlayerViewServer::StartResult::PortInUse);
        QVERIFY(!second.isRunning());
        QVERIFY(!second.errorString().isEmpty());
        const quint16 next =
            PlayerViewServer::nextFreePort(other.serverPort(), QHostAddress::LocalHost);
        QVERIFY(next > other.serverPort());
        QCOMPARE(second.start(next, QHostAddress::LocalHost),
                 PlayerViewServer::StartResult::Started);
        QCOMPARE(second.port(), next);
    }
};

QTEST_MAIN(ShareServerTest)
#include "ShareServerTest.moc"
