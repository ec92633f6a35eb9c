/*
 * Runs a real PlayerViewServer on the loopback address and talks to it as browsers and as badly
 * behaved clients do: plain HTTP requests, WebSocket viewers and raw sockets. Before each test the
 * server is started, stopped and started again, which leaves one valid token and one from an ended
 * run. Data rows name a kind of token, and the test turns it into an address once the server runs.
 * Tests that need other limits stop the server and start it again, so they must read port and
 * token after that. The picture source is shared by server and test: setting a picture there is
 * what makes the server push.
 */
#include "ShareTestSupport.h"
#include "share/PlayerViewServer.h"

#include <QElapsedTimer>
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
// Rows carry a kind instead of a token because QTest builds a test's rows before init() runs, when
// the token it will use does not exist yet.
enum class TokenKind { Valid, None, Wrong, Earlier, Longer };

// Appends the token to the path as the query `t`. Wrong has the valid token's length, so that
// length alone cannot give it away, while Longer is the valid token and one more character, which
// a comparison of the beginning only would let in.
QString withToken(const QString& path, TokenKind kind, const QByteArray& valid,
                  const QByteArray& earlier) {
    switch (kind) {
    case TokenKind::Valid:
        return path + QStringLiteral("?t=") + QString::fromLatin1(valid);
    case TokenKind::None:
        return path;
    case TokenKind::Wrong:
        // One '0' for each character of the valid token: 32 zeros for a token of 32.
        return path + QStringLiteral("?t=") + QString(valid.size(), QLatin1Char('0'));
    case TokenKind::Earlier:
        return path + QStringLiteral("?t=") + QString::fromLatin1(earlier);
    case TokenKind::Longer:
        return path + QStringLiteral("?t=") + QString::fromLatin1(valid) + QLatin1Char('0');
    }
    // No enumerator gets here; the return closes the path that the switch leaves open.
    return path;
}

// A live connection as a browser opens it; waits until it is open or closed.
struct Viewer {
    QWebSocket Socket;
    QList<QString> Messages;
    // The handler is connected before open(), so the picture that arrives right after the
    // handshake is not missed. It holds `this`, so a Viewer must stay where it was built.
    explicit Viewer(const QString& url) {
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

// Lets QTest store a TokenKind in a column and fetch it again. The macro has to stand outside
// every namespace.
Q_DECLARE_METATYPE(TokenKind)

class ShareServerTest : public QObject {
    Q_OBJECT

    FixedPictureSource m_source{"<svg width=\"90\" height=\"60\"><text>(7)</text></svg>"};
    // Built anew by init() with a pointer to m_source, which is declared first and so outlives it.
    // The source itself is not reset between tests: a picture set in one is still there in the
    // next, which is why tests compare with m_source.picture() and not with the text above.
    std::unique_ptr<PlayerViewServer> m_server;
    // Shared by the tests, so its kept connections have to be dropped when the server behind them
    // changes.
    QNetworkAccessManager m_network;
    QByteArray m_earlierToken;

    // Reads the port at each call, since every start on port 0 may end up on another one.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()); }
    QString wsBase() const { return QStringLiteral("ws://127.0.0.1:%1").arg(m_server->port()); }
    // Limits are set before the start. Callers stop a running server first, as init() and the
    // tests with limits of their own do. Port 0 leaves the choice to the system, so that test runs
    // side by side do not collide.
    void startServer(const ShareLimits& limits = {}) {
        m_server->setLimits(limits);
        QVERIFY(m_server->start(0, QHostAddress::LocalHost));
    }

private slots:
    void init() {
        m_server = std::make_unique<PlayerViewServer>(&m_source);
        // A run before this one, whose token must no longer open anything.
        startServer();
        m_earlierToken = m_server->token();
        // The same object is stopped and started again, so the check below shows that a token
        // belongs to a run and not to the server object.
        m_server->stop();
        startServer();
        QVERIFY(m_server->token() != m_earlierToken);
        // Connections kept alive from the test before lead to a server that is gone, and the new
        // one may have been given the same port.
        m_network.clearConnectionCache();
    }
    // Also runs after a test that has already destroyed the server; resetting an empty pointer
    // does nothing.
    void cleanup() { m_server.reset(); }

    void tokensAreFreshAndLong() {
        QCOMPARE(m_server->token().size(), 32); // 128 bits in hexadecimal
        // Looks for the first 8 digits of the old token anywhere in the new one, which finds a
        // shared part even if it moved. By chance this happens in about 25 of 4.3 billion cases:
        // 25 positions, 32 bits each.
        QVERIFY(!m_server->token().contains(m_earlierToken.left(8)));
        // The host comes from the caller: the server listens on loopback here, yet the address
        // must carry the one handed in.
        QVERIFY(m_server->pageAddress(QStringLiteral("192.168.1.5"))
                    .startsWith(QStringLiteral("http://192.168.1.5:%1/?t=").arg(m_server->port())));
        QVERIFY(m_server->pageAddress(QStringLiteral("192.168.1.5")).endsWith(m_server->token()));
    }

    // The rows fix the order of the server's checks. The token comes first (403 even for an
    // unknown path or a POST), then the path (404 for POST /missing), then the method (405 for
    // POST /live), and last the upgrade (426 for a plain GET /live). Swapping two of these steps
    // makes some row fail.
    void requests_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<TokenKind>("token");
        QTest::addColumn<int>("status");
        // Empty stands for no Content-Type at all, as header() gives an empty array for a header
        // that is not there.
        QTest::addColumn<QByteArray>("type");

        QTest::newRow("page") << QByteArray("GET") << "/" << TokenKind::Valid << 200
                              << QByteArray("text/html; charset=utf-8");
        QTest::newRow("script") << QByteArray("GET") << "/player.js" << TokenKind::Valid << 200
                                << QByteArray("text/javascript; charset=utf-8");
        QTest::newRow("picture") << QByteArray("GET") << "/picture.svg" << TokenKind::Valid << 200
                                 << QByteArray("image/svg+xml");
        // Five paths with five rows each. /missing is among them so that a client without the
        // token cannot tell a known path from an unknown one.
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
        // With the right token, paths that look like files get the same 404 as any unknown path.
        QTest::newRow("a file's path")
            << QByteArray("GET") << "/../../etc/passwd" << TokenKind::Valid << 404 << QByteArray();
        QTest::newRow("the resource path")
            << QByteArray("GET") << "/share/index.html" << TokenKind::Valid << 404 << QByteArray();
        QTest::newRow("POST unknown path")
            << QByteArray("POST") << "/missing" << TokenKind::Valid << 404 << QByteArray();
        // Six methods on four paths make 24 rows. The token is valid in all of them, otherwise the
        // answer would be 403 and say nothing about the method.
        for (const char* method : {"POST", "PUT", "DELETE", "HEAD", "OPTIONS", "PATCH"})
            for (const char* path : {"/", "/player.js", "/picture.svg", "/live"})
                QTest::newRow(QByteArray(method) + " " + path)
                    << QByteArray(method) << path << TokenKind::Valid << 405 << QByteArray();
        // request() sends no Upgrade header, so even the right token on the right path is not
        // enough here.
        QTest::newRow("live without upgrade")
            << QByteArray("GET") << "/live" << TokenKind::Valid << 426 << QByteArray();
    }

    void requests() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(TokenKind, token);
        QFETCH(int, status);
        QFETCH(QByteArray, type);

        // The token is put in only now, from the server that init() has just started.
        const HttpAnswer answer = request(
            m_network, method, base() + withToken(path, token, m_server->token(), m_earlierToken));
        QCOMPARE(answer.Status, status);
        QCOMPARE(answer.header("Content-Type"), type);
        if (status == 426) {
            // What it takes to be let through.
            QCOMPARE(answer.header("Upgrade"), QByteArray("websocket"));
            QCOMPARE(answer.header("Sec-WebSocket-Version"), QByteArray("13"));
        }
        if (status != 200) {
            // A refusal says nothing more than its status.
            QVERIFY(answer.Body.isEmpty());
            return;
        }
        QCOMPARE(answer.header("Cache-Control"), QByteArray("no-store"));
        const QByteArray policy = answer.header("Content-Security-Policy");
        // Whatever the policy does not allow by name falls back to this and is blocked by the
        // browser.
        QVERIFY(policy.contains("default-src 'none'"));
        // The live connection goes back to where the page came from, nowhere else.
        QVERIFY2(policy.contains("connect-src 'self';"), policy.constData());
        if (path == QLatin1String("/picture.svg"))
            QCOMPARE(answer.Body, m_source.picture());
        if (path == QLatin1String("/")) {
            // The page asks for its script with the token, and for nothing outside.
            QVERIFY(answer.Body.contains("player.js?t=" + m_server->token()));
            // A plain text search over the whole page, so an absolute address fails it even inside
            // a comment.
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
        // A path that answers a plain GET with 200 is still unknown to an upgrade request: only
        // /live takes those.
        QTest::newRow("another path") << "/picture.svg" << TokenKind::Valid << 404;
        QTest::newRow("no such path") << "/elsewhere" << TokenKind::Valid << 404;
    }

    // Asks for the same target twice. The raw handshake shows the exact status and any bytes after
    // the head; the QWebSocket then shows what a browser would get: its state and its messages.
    void liveConnections() {
        QFETCH(QString, path);
        QFETCH(TokenKind, token);
        QFETCH(int, status);

        const QString target = withToken(path, token, m_server->token(), m_earlierToken);
        const Handshake handshake = webSocketHandshake(m_server->port(), target);
        QCOMPARE(handshake.Status, status);
        // Made after the raw handshake, so on a refusal it covers the QWebSocket's attempt and the
        // picture change that follows.
        QSignalSpy viewers(m_server.get(), &PlayerViewServer::viewerCountChanged);
        Viewer viewer(wsBase() + target);
        if (status != 101) {
            // A refusal says nothing more than its status; no picture follows.
            QVERIFY(handshake.Rest.isEmpty());
            QCOMPARE(viewer.Socket.state(), QAbstractSocket::UnconnectedState);
            m_source.setPicture("<svg width=\"30\" height=\"30\"><text>(8)</text></svg>");
            // There is no event to wait for when nothing should come, so a fixed time gives a
            // wrong push the chance to arrive.
            QTest::qWait(50);
            QVERIFY(viewer.Messages.isEmpty());
            QCOMPARE(m_server->viewerCount(), 0);
            QVERIFY(viewers.isEmpty());
            return;
        }
        // The picture at once, then each new one, and the same one again not at all.
        QTRY_COMPARE(viewer.Messages.size(), 1);
        QCOMPARE(viewer.Messages[0].toUtf8(), m_source.picture());
        // The raw handshake's socket was closed when its helper returned, but the server learns of
        // that only through its event loop, hence the waiting comparison.
        QTRY_COMPARE(m_server->viewerCount(), 1); // the raw handshake's has gone
        const QByteArray next = "<svg width=\"60\" height=\"30\"><text>(9)</text></svg>";
        m_source.setPicture(next);
        QTRY_COMPARE(viewer.Messages.size(), 2);
        QCOMPARE(viewer.Messages[1].toUtf8(), next);
        // The source emits pictureChanged() even for equal bytes, so it is the server that has to
        // notice that nothing changed.
        m_source.setPicture(next);
        QTest::qWait(50);
        QCOMPARE(viewer.Messages.size(), 2);

        viewer.Socket.close();
        QTRY_COMPARE(m_server->viewerCount(), 0);
    }

    void stoppingEndsEveryConnection_data() {
        QTest::addColumn<bool>("programEnds");
        QTest::newRow("Stop") << false;
        QTest::newRow("the program ends") << true;
    }

    // Covers both ways a server ends, stop() and its destructor. Viewers must get the same closing
    // code from either.
    void stoppingEndsEveryConnection() {
        QFETCH(bool, programEnds);
        Viewer viewer(wsBase() +
                      withToken(QStringLiteral("/live"), TokenKind::Valid, m_server->token(), {}));
        QTRY_COMPARE(m_server->viewerCount(), 1);
        // Noted now because the server may be destroyed before the probe needs it.
        const quint16 port = m_server->port();
        if (programEnds)
            m_server.reset();
        else
            m_server->stop();
        QTRY_COMPARE(viewer.Socket.state(), QAbstractSocket::UnconnectedState);
        // The code by which the page knows that its address no longer works.
        QCOMPARE(int(viewer.Socket.closeCode()), 4000);
        // After reset() there is no server left to ask.
        if (!programEnds)
            QCOMPARE(m_server->viewerCount(), 0);
        QTcpSocket probe;
        // The system completes a loopback connection as long as a socket listens, even if nobody
        // accepts it. A listener left open would therefore show here although no event loop runs
        // during the wait.
        probe.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!probe.waitForConnected(1000)); // nothing listens any more
    }

    // Fills both seats, then checks that a third is refused during the handshake with 503, not let
    // in and closed afterwards, and that the refusal leaves the count alone.
    void viewersAreCapped() {
        ShareLimits limits;
        limits.MaxViewers = 2;
        m_server->stop();
        startServer(limits);
        // Built after the restart, which made a new token.
        const QString url =
            wsBase() + withToken(QStringLiteral("/live"), TokenKind::Valid, m_server->token(), {});
        Viewer first(url), second(url);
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
        Viewer fourth(url);
        QTRY_COMPARE(m_server->viewerCount(), 2);
        // The count alone would not show that the new viewer is served; it must get the current
        // picture too.
        QTRY_COMPARE(fourth.Messages.size(), 1);
    }

    void aViewerThatGoesSilentIsLetGo_data() {
        // `reads` keeps the silent client emptying its socket, `behind` gives the server a picture
        // too large to get rid of, and `sendsClose` makes the client start the closing handshake
        // while that picture is stuck.
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("behind");
        QTest::addColumn<bool>("sendsClose");
        // As a phone that left the network: it takes nothing, not even its pings.
        QTest::newRow("takes nothing") << false << false << false;
        QTest::newRow("takes nothing of a picture") << false << true << false;
        // Its system takes everything, but nothing answers the pings.
        QTest::newRow("never answers") << true << false << false;
        // Once a picture fills its socket, it says Close and takes nothing more.
        QTest::newRow("closes behind a picture") << false << true << true;
    }

    // Sets a raw socket, which sends no pong because nothing in it speaks WebSocket, beside a
    // QWebSocket, which answers pings by itself. The first must lose its seat in time, the second
    // must keep it under the same limits.
    void aViewerThatGoesSilentIsLetGo() {
        QFETCH(bool, reads);
        QFETCH(bool, behind);
        QFETCH(bool, sendsClose);
        ShareLimits limits;
        limits.PingInterval = std::chrono::milliseconds(200);
        limits.StallDeadline = std::chrono::milliseconds(300);
        m_server->stop();
        startServer(limits);
        const QString live =
            withToken(QStringLiteral("/live"), TokenKind::Valid, m_server->token(), {});
        QTcpSocket silent;
        // The small receive buffer makes the system take little on the client's behalf, so the
        // server soon feels that nobody reads.
        QVERIFY(connectFrom(silent, m_server->port(), QHostAddress::LocalHost, 0, 4096));
        QCOMPARE(webSocketHandshake(silent, live).Status, 101);
        // Only after the handshake, which has to read the answer. With a limit of one byte Qt
        // stops emptying the system's buffer, and the window towards the server closes.
        if (!reads)
            silent.setReadBufferSize(1); // from here on it takes nothing
        Viewer answering(wsBase() + live);
        QTRY_COMPARE(m_server->viewerCount(), 2);
        // 4 MiB against a buffer of 4 KiB leaves most of the picture waiting on the server's side.
        if (behind)
            m_source.setPicture("<svg>" + QByteArray(4 * 1024 * 1024, 'b') + "</svg>");
        // Opcode 0x8 is Close; its payload is the code in big-endian order, 0x03e8 = 1000, a
        // normal closure.
        if (sendsClose)
            silent.write(clientFrame(0x8, QByteArray("\x03\xe8", 2)));

        QElapsedTimer clock;
        clock.start();
        // Two pings unanswered, or a Close that cannot go out, and it is gone.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->viewerCount(), 1, 3000);
        // Giving up the seat is not enough: the connection underneath must go as well, or silent
        // clients would use up the connection limit.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->connectionCount(), 1, 3000);
        // Tighter than the two timeouts above, so that a server that is merely slow fails with the
        // measured time in the message.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // One that answers its pings stays however long nothing changes.
        QTest::qWait(1000);
        // The wait spans five ping intervals of 200 ms and more than three stall deadlines of 300
        // ms.
        QCOMPARE(m_server->viewerCount(), 1);
        QCOMPARE(answering.Socket.state(), QAbstractSocket::ConnectedState);
    }

    // Changes the picture four times while the client takes nothing, then lets it read on. '1' is
    // already on its way when '2', '3' and '4' are made, and each of these replaces the one
    // waiting before it, so '2' and '3' must not arrive.
    void aViewerBehindGetsOnlyTheNewestPicture() {
        const QString live =
            withToken(QStringLiteral("/live"), TokenKind::Valid, m_server->token(), {});
        const QByteArray first = m_source.picture();
        QTcpSocket slow;
        QVERIFY(connectFrom(slow, m_server->port(), QHostAddress::LocalHost, 0, 4096));
        // The first picture may come together with the handshake's answer. Those bytes are kept,
        // or the frame would be lost or cut.
        QByteArray received = webSocketHandshake(slow, live).Rest;
        slow.setReadBufferSize(1);
        QTRY_COMPARE(m_server->viewerCount(), 1);
        const auto picture = [](char fill) {
            return "<svg>" + QByteArray(2 * 1024 * 1024, fill) + "</svg>";
        };
        // While it takes the first, three more are made; the last of them is the map.
        for (const char fill : {'1', '2', '3', '4'}) {
            m_source.setPicture(picture(fill));
            // Runs the event loop between changes, so the server deals with each one by itself and
            // not with the last value four times.
            QTest::qWait(50);
        }
        // 0 lifts the limit, and the socket starts to read again.
        slow.setReadBufferSize(0);
        QList<QByteArray> pictures;
        // The lambda runs again at each try and adds to `received` and `pictures`. A frame that is
        // not complete stays in `received` until a later try; frames other than text, such as
        // pings, are taken off and ignored.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                received += slow.readAll();
                for (const ServerFrame& frame : takeServerFrames(received))
                    if (frame.Opcode == 0x1)
                        pictures.append(frame.Payload);
                return !pictures.isEmpty() && pictures.last() == picture('4');
            }(),
            10000);
        // The one at the start, the one it was taking, the newest.
        QCOMPARE(pictures, QList<QByteArray>({first, picture('1'), picture('4')}));
    }

    // TOKEN is a placeholder that the test replaces once the server runs. With a valid token in
    // them, the HTTP rows cannot be turned away just for lacking one.
    void oversizedAndStalledRequestsAreDropped_data() {
        QTest::addColumn<QByteArray>("sent");
        const QByteArray start = "GET /?t=TOKEN HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        QTest::newRow("huge header") << start + "X-Pad: " + QByteArray(64 * 1024, 'a') + "\r\n\r\n";
        // Announces 1,000,000 bytes and sends 204,800, so the body is both large and unfinished.
        QTest::newRow("huge body") << "POST /?t=TOKEN HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                      "Content-Length: 1000000\r\n\r\n" +
                                          QByteArray(200 * 1024, 'a');
        QTest::newRow("huge path") << "GET /?t=TOKEN&x=" + QByteArray(64 * 1024, 'a') +
                                          " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        // The empty line that ends a request's head is missing; only the deadline can end this
        // one.
        QTest::newRow("never finished") << start;
        // The length is given because the bytes contain zeros; without it the array would end
        // after four.
        QTest::newRow("not HTTP") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11);
    }

    void oversizedAndStalledRequestsAreDropped() {
        QFETCH(QByteArray, sent);
        ShareLimits limits;
        limits.HeadDeadline = std::chrono::milliseconds(300);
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
        // The server may close without a word or answer with an error, but not with success.
        QVERIFY(!client.readAll().contains(" 200 "));
    }

    // Two viewers and one page connection use up all three places; a fourth connection must not
    // push out any of them.
    void playersAreNeverClosedForOthers() {
        ShareLimits limits;
        limits.MaxConnections = 3;
        m_server->stop();
        startServer(limits);
        const QString url =
            wsBase() + withToken(QStringLiteral("/live"), TokenKind::Valid, m_server->token(), {});
        Viewer first(url), second(url);
        QTcpSocket page;
        page.connectToHost(QHostAddress::LocalHost, m_server->port());
        QVERIFY(page.waitForConnected(2000));
        // HTTP/1.1 keeps a connection open unless told otherwise, so it still takes up its place
        // after the answer.
        page.write("GET /?t=" + m_server->token() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray received;
        // The end of the page marks the end of the answer, which saves reading its length from the
        // head.
        QTRY_VERIFY((received += page.readAll()).endsWith("</html>\n"));
        QVERIFY(received.startsWith("HTTP/1.1 200"));
        QTRY_COMPARE(m_server->viewerCount(), 2);

        // Every connection showed the token: a newcomer is turned away, not they.
        QTcpSocket extra;
        extra.connectToHost(QHostAddress::LocalHost, m_server->port());
        // The result is ignored: the system may complete the connection before the server closes
        // it. What counts is that it ends.
        extra.waitForConnected(2000);
        QTRY_COMPARE_WITH_TIMEOUT(extra.state(), QAbstractSocket::UnconnectedState, 2000);
        QCOMPARE(m_server->viewerCount(), 2);
        QCOMPARE(page.state(), QAbstractSocket::ConnectedState);
        // The page's connection asks for the picture on it as ever.
        page.write("GET /picture.svg?t=" + m_server->token() +
                   " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // Emptied so that startsWith() below looks at the second answer's head and not at the
        // first one's.
        received.clear();
        QTRY_VERIFY((received += page.readAll()).endsWith(m_source.picture()));
        QVERIFY(received.startsWith("HTTP/1.1 200"));
    }

    // A failed start must leave the server not running and with a readable reason, and the same
    // object must be able to start afterwards on another port.
    void busyPort() {
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost));
        PlayerViewServer second(&m_source);
        QVERIFY(!second.start(other.serverPort(), QHostAddress::LocalHost));
        QVERIFY(!second.isRunning());
        QVERIFY2(second.errorString().contains(QStringLiteral("in use")),
                 qPrintable(second.errorString()));
        const quint16 next =
            PlayerViewServer::nextFreePort(other.serverPort(), QHostAddress::LocalHost);
        // Strictly above the port asked about, since that one is taken.
        QVERIFY(next > other.serverPort());
        QVERIFY(second.start(next, QHostAddress::LocalHost));
        QCOMPARE(second.port(), next);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(ShareServerTest)
#include "ShareServerTest.moc"
