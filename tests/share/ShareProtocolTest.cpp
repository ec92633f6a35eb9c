// The sharing server's reading of HTTP request heads and WebSocket frames.
#include "ShareTestSupport.h"
#include "share/HostGroup.h"
#include "share/protocol/HttpRequestHead.h"
#include "share/protocol/WebSocketFrames.h"

#include <QHostAddress>
#include <QTest>

using namespace zelvorn;
using namespace zelvorn::test;
using HeadResult = HeadReading::Result;
using FrameResult = WebSocketFrames::ClientFrame::Result;

// Lets the two result types be stored in a QVariant, which the data columns and QFETCH need. It
// has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(HeadResult)
Q_DECLARE_METATYPE(FrameResult)

class ShareProtocolTest : public QObject {
    Q_OBJECT

private slots:
    // The length is that of the head with its closing blank line. For a result other than Complete
    // only the empty target is checked.
    void requestHeads_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<HeadResult>("result");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<qsizetype>("length");

        // The spaces around the value are there to be trimmed; the test looks the header up and
        // expects the bare word.
        const QByteArray get =
            "GET /live?t=abc HTTP/1.1\r\nHost: x\r\nUpgrade:  websocket \r\n\r\n";
        QTest::newRow("whole") << get << HeadResult::Complete << QByteArray("/live?t=abc")
                               << get.size();
        // The length is that of the first request alone, so a caller can drop that many bytes and
        // find the next request at the front.
        QTest::newRow("another after it")
            << get + get << HeadResult::Complete << QByteArray("/live?t=abc") << get.size();
        // 16 bytes for the request line, 9 for the Host line and 2 for the blank one.
        QTest::newRow("HTTP/1.0") << QByteArray("GET / HTTP/1.0\r\nHost: x\r\n\r\n")
                                  << HeadResult::Complete << QByteArray("/") << qsizetype(27);
        // 26 bytes of request line and then "Host" without its colon: nothing wrong so far, so
        // more is awaited.
        QTest::newRow("half") << get.left(30) << HeadResult::Incomplete << QByteArray()
                              << qsizetype(0);
        QTest::newRow("nothing") << QByteArray() << HeadResult::Incomplete << QByteArray()
                                 << qsizetype(0);
        // Each text is its own row name. The row of control bytes has no blank line and is still
        // Bad, not Incomplete: what cannot become a request is refused without waiting for its
        // end.
        for (const char* bad :
             {"GET /\r\n\r\n", "GET / HTTP/2\r\n\r\n", "GET  / HTTP/1.1\r\n\r\n",
              "GET / HTTP/1.1\nHost: x\r\n\r\n", "GET / HTTP/1.1\r\nHost\r\n\r\n",
              "GET / HTTP/1.1\r\n: x\r\n\r\n", "G(T / HTTP/1.1\r\n\r\n", "\x16\x03\x01\x02\r\n",
              "GET / HTTP/1.1\r\n\r\n", "GET / HTTP/1.1\r\nHost: x\r\nHOST: x\r\n\r\n",
              "GET / HTTP/1.1\r\nHost: x\r\nX: \x7f\r\n\r\n", "GET /\x01 HTTP/1.1\r\nHost: x\r\n\r\n",
              "GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
              "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\nContent-length: 1\r\n\r\n",
              "GET / HTTP/1.1\r\nHost: x\r\nContent-Length: +1\r\n\r\n"})
            QTest::newRow(bad) << QByteArray(bad) << HeadResult::Bad << QByteArray()
                               << qsizetype(0);
    }

    void requestHeads() {
        QFETCH(QByteArray, sent);
        QFETCH(HeadResult, result);
        QFETCH(QByteArray, target);
        QFETCH(qsizetype, length);
        const HeadReading reading = readRequestHead(sent);
        QCOMPARE(reading.Outcome, result);
        QCOMPARE(reading.Head.Target, target);
        if (result != HeadResult::Complete)
            return;
        QCOMPARE(reading.Length, length);
        // Looked up in lower case although it was sent as "Upgrade", since header names ignore
        // case.
        if (sent.contains("Upgrade"))
            QCOMPARE(reading.Head.header("upgrade"), QByteArray("websocket"));
    }

    void bodies_data() {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("body");
        QTest::newRow("none") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("Content-Length: 0\r\n") << false;
        QTest::newRow("length") << QByteArray("content-length: 3\r\n") << true;
        // The length is read as a number, so three zeros mean no body as one does.
        QTest::newRow("zeros") << QByteArray("Content-Length: 000\r\n") << false;
    }

    void bodies() {
        QFETCH(QByteArray, headers);
        QFETCH(bool, body);
        // Each header row ends with its own line break, so the last one here makes the blank line.
        // With no header at all the Host line's break does that.
        const HeadReading reading = readRequestHead("POST / HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n");
        QCOMPARE(reading.Outcome, HeadResult::Complete);
        QCOMPARE(reading.Head.hasBody(), body);
    }

    void hostGroups_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("sameHost");
        QTest::newRow("one IPv4 address") << "192.168.1.7" << "192.168.1.7" << true;
        QTest::newRow("two IPv4 addresses") << "192.168.1.7" << "192.168.1.8" << false;
        // A mapped address is the same IPv4 host seen through an IPv6 socket, so it must not count
        // as a second one.
        QTest::newRow("IPv4, mapped") << "192.168.1.7" << "::ffff:192.168.1.7" << true;
        // Mapped addresses all share their first 64 bits. Grouped like other IPv6 addresses they
        // would put every IPv4 host into one group.
        QTest::newRow("mapped, two addresses") << "::ffff:192.168.1.7" << "::ffff:192.168.1.8"
                                               << false;
        // IPv6 hosts are told apart by their first 64 bits, here 2001:db8:1:2, because one machine
        // can use any number of addresses below them.
        QTest::newRow("one /64") << "2001:db8:1:2::1" << "2001:db8:1:2:ffff:ffff:ffff:ffff" << true;
        QTest::newRow("two /64s") << "2001:db8:1:2::1" << "2001:db8:1:3::1" << false;
        QTest::newRow("IPv4 and IPv6") << "32.1.13.184" << "2001:db8::" << false;
    }

    void hostGroups() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, sameHost);
        QCOMPARE(hostGroup(QHostAddress(first)) == hostGroup(QHostAddress(second)), sameHost);
    }

    void handshakeKeys() {
        // The example the protocol's own description gives.
        QCOMPARE(WebSocketFrames::acceptKey("dGhlIHNhbXBsZSBub25jZQ=="),
                 QByteArray("s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
        QVERIFY(WebSocketFrames::isClientKey("dGhlIHNhbXBsZSBub25jZQ=="));
        // A key has to stand for 16 bytes. This is well-formed base64, but its 8 characters with
        // one sign of padding make only 5.
        QVERIFY(!WebSocketFrames::isClientKey("c2hvcnQ="));
        // 24 characters, as many as a good key has, so checking the length alone would let it
        // through.
        QVERIFY(!WebSocketFrames::isClientKey("not base64 at all!!!!!!!"));
        QVERIFY(!WebSocketFrames::isClientKey(""));
    }

    // The sizes lie on both sides of each change in the length's form: up to 125 it fits into the
    // second byte, 126 there announces two more bytes and 127 eight. 0x81 is a final text frame;
    // the mask bit is never set.
    void serverFrames_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("short") << 125 << QByteArray("\x81\x7d", 2);
        QTest::newRow("16-bit length") << 126 << QByteArray("\x81\x7e\x00\x7e", 4);
        QTest::newRow("largest 16-bit") << 65535 << QByteArray("\x81\x7e\xff\xff", 4);
        QTest::newRow("64-bit length")
            << 65536 << QByteArray("\x81\x7f\x00\x00\x00\x00\x00\x01\x00\x00", 10);
    }

    void serverFrames() {
        QFETCH(int, size);
        QFETCH(QByteArray, head);
        const QByteArray payload(size, 'x');
        // Compares the whole frame, so the payload must follow the head unchanged and unmasked.
        QCOMPARE(WebSocketFrames::serverFrame(WebSocketFrames::Text, payload), head + payload);
    }

    void clientFrames_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<FrameResult>("result");
        QTest::addColumn<QByteArray>("payload");

        const QByteArray ping = clientFrame(0x9, "hello");
        QTest::newRow("masked ping") << ping << FrameResult::Complete << QByteArray("hello");
        QTest::newRow("another after it")
            << ping + clientFrame(0x1, "x") << FrameResult::Complete << QByteArray("hello");
        QTest::newRow("16-bit length") << clientFrame(0x1, QByteArray(300, 'z'))
                                       << FrameResult::Complete << QByteArray(300, 'z');
        // Exactly the limit the test passes to the reader; one byte more is Bad in a later row.
        QTest::newRow("largest allowed") << clientFrame(0x2, QByteArray(1024, 'z'))
                                         << FrameResult::Complete << QByteArray(1024, 'z');
        QTest::newRow("one byte") << ping.left(1) << FrameResult::Incomplete << QByteArray();
        // The head takes 2 bytes, so only 2 of the mask's 4 are there.
        QTest::newRow("mask cut") << ping.left(4) << FrameResult::Incomplete << QByteArray();
        QTest::newRow("payload cut") << ping.chopped(1) << FrameResult::Incomplete << QByteArray();
        // The length takes two bytes after the head and only one of them has come.
        QTest::newRow("length cut") << clientFrame(0x1, QByteArray(300, 'z')).left(3)
                                    << FrameResult::Incomplete << QByteArray();
        QTest::newRow("unmasked") << clientFrame(0x9, "hello", false) << FrameResult::Bad
                                  << QByteArray();
        // The mask bit is in the second byte, so two bytes are enough to refuse the frame without
        // waiting for its payload.
        QTest::newRow("unmasked, cut")
            << clientFrame(0x1, "hello", false).left(2) << FrameResult::Bad << QByteArray();
        // 4 bytes hold the whole length, 1025. It is refused at once, so a client cannot have the
        // server collect a payload it will not accept.
        QTest::newRow("too long") << clientFrame(0x1, QByteArray(1025, 'z')).left(4)
                                  << FrameResult::Bad << QByteArray();
        // Only the head is there, with a length close to the largest signed 64-bit number; it must
        // be refused and not overflow a sum.
        QTest::newRow("64-bit length") << QByteArray("\x81\xff\x7f\xff\xff\xff\xff\xff\xff\xff", 10)
                                       << FrameResult::Bad << QByteArray();
        QTest::newRow("long control")
            << clientFrame(0x8, QByteArray(126, 'c')) << FrameResult::Bad << QByteArray();
        QTest::newRow("split control")
            << clientFrame(0xA, "x", true, false) << FrameResult::Bad << QByteArray();
        // 0x89 becomes 0xa9, which sets the second of the three reserved bits.
        QTest::newRow("reserved bits")
            << QByteArray(ping).replace(0, 1, "\xa9") << FrameResult::Bad << QByteArray();
        QTest::newRow("reserved opcode")
            << clientFrame(0xB, "x") << FrameResult::Bad << QByteArray();
        // 0x7d is 125, which fits into the second byte. Mask and payload are all there, so only
        // the form of the length can be what is refused.
        QTest::newRow("16-bit length of a short payload")
            << QByteArray("\x81\xfe\x00\x7d", 4) + QByteArray(4 + 125, 'z') << FrameResult::Bad
            << QByteArray();
        // The length is 0x0100, or 256, for which the 16-bit form would do.
        QTest::newRow("64-bit length of a 16-bit payload")
            << QByteArray("\x82\xff\0\0\0\0\0\0\x01\0", 10) << FrameResult::Bad << QByteArray();
        QTest::newRow("close") << clientFrame(0x8, QByteArray("\x03\xe8ok", 4))
                               << FrameResult::Complete << QByteArray("\x03\xe8ok", 4);
        QTest::newRow("close without a code")
            << clientFrame(0x8, {}) << FrameResult::Complete << QByteArray();
        // One byte alone, then 1005 and 1006, which must never be sent, then 999 and 5000, just
        // outside the range of codes. None has a zero byte, so plain C strings can carry them.
        for (const char* code : {"\x03", "\x03\xed", "\x03\xee", "\x03\xe7", "\x13\x88"})
            QTest::newRow(QByteArray("close ") + QByteArray(code).toHex())
                << clientFrame(0x8, code) << FrameResult::Bad << QByteArray();
        // 0xc3 starts a character of two bytes, and the second is missing.
        QTest::newRow("close, reason not UTF-8")
            << clientFrame(0x8, QByteArray("\x03\xe8\xc3", 3)) << FrameResult::Bad << QByteArray();
    }

    void clientFrames() {
        QFETCH(QByteArray, sent);
        QFETCH(FrameResult, result);
        QFETCH(QByteArray, payload);
        const auto frame = WebSocketFrames::readClientFrame(sent, 1024);
        QCOMPARE(frame.Outcome, result);
        if (result != FrameResult::Complete)
            return;
        QCOMPARE(frame.Payload, payload);
        QCOMPARE(frame.Mask, quint32(0x12345678)); // the test frames' key
        // The expected length is found by building the frame again from its opcode and payload.
        // For "another after it" that is 2 + 4 + 5 = 11, without the frame that follows.
        QCOMPARE(frame.Length, clientFrame(quint8(sent[0] & 0x0f), payload).size());
    }
};

// Needs no window system: what is tested here works on bytes and addresses, without a window or a
// connection.
QTEST_GUILESS_MAIN(ShareProtocolTest)
#include "ShareProtocolTest.moc"
