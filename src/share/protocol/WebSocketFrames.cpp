/*
 * Builds the bytes a server sends on a WebSocket and takes apart those a client sends. Nothing is
 * kept between calls: the reader looks at one frame at the start of the buffer and reports its
 * length, so that a caller can drop those bytes and read again. Bad is reported before the payload
 * arrives where the header alone shows it. Split messages are not joined here; Final and Opcode
 * carry what joining them takes.
 */
#include "WebSocketFrames.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace zelvorn::WebSocketFrames {

// The key is hashed as the text that was sent, not decoded first; the raw 20-byte digest becomes
// 28 base64 characters.
QByteArray acceptKey(const QByteArray& clientKey) {
    return QCryptographicHash::hash(clientKey + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                    QCryptographicHash::Sha1)
        .toBase64();
}

bool isClientKey(const QByteArray& clientKey) {
    const auto decoded =
        QByteArray::fromBase64Encoding(clientKey, QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 16;
}

QByteArray serverFrame(Opcode opcode, const QByteArray& payload) {
    QByteArray frame;
    // Ten bytes is the longest header: opcode, length marker and an 8-byte length.
    frame.reserve(payload.size() + 10);
    frame.append(char(0x80 | opcode));
    const quint64 size = quint64(payload.size());
    // 125 bytes fit the length byte itself; 126 are written as 126, 0x00, 0x7E; 65536 need the
    // marker 127 and eight bytes.
    if (size < 126) {
        frame.append(char(size));
    } else if (size <= 0xffff) {
        frame.append(char(126));
        const quint16 length = qToBigEndian(quint16(size));
        frame.append(reinterpret_cast<const char*>(&length), sizeof length);
    } else {
        frame.append(char(127));
        const quint64 length = qToBigEndian(size);
        frame.append(reinterpret_cast<const char*>(&length), sizeof length);
    }
    frame.append(payload);
    return frame;
}

QByteArray serverCloseFrame(quint16 code) {
    // High byte first: 1000 travels as 0x03 0xE8.
    const char payload[2] = {char(code >> 8), char(code & 0xff)};
    return serverFrame(Close, QByteArray(payload, 2));
}

// The gaps matter: 1005, 1006 and 1015 only report how a connection ended and must not be sent.
bool isSendableCloseCode(quint16 code) {
    return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) ||
           (code >= 3000 && code <= 4999);
}

namespace {
bool isClosePayload(const QByteArray& payload) {
    if (payload.isEmpty())
        return true;
    // The size test has to come first, as reading the code takes two bytes.
    return payload.size() >= 2 && isSendableCloseCode(qFromBigEndian<quint16>(payload.constData())) &&
           QByteArrayView(payload).sliced(2).isValidUtf8();
}
} // namespace

ClientFrame readClientFrame(const QByteArray& buffer, qsizetype maxPayload) {
    ClientFrame frame;
    if (buffer.size() < 2)
        return frame;
    const auto first = quint8(buffer[0]), second = quint8(buffer[1]);
    frame.Final = (first & 0x80) != 0;
    frame.Opcode = first & 0x0f;
    const bool control = (frame.Opcode & 0x8) != 0;
    const bool knownOpcode =
        frame.Opcode <= Binary || (frame.Opcode >= Close && frame.Opcode <= Pong);
    quint64 size = second & 0x7f;
    // A control frame with length marker 126 or 127 is already over 125, so it is refused here
    // without waiting for its extended length.
    if ((first & 0x70) != 0 || !knownOpcode || (second & 0x80) == 0 ||
        (control && (!frame.Final || size > 125))) {
        frame.Outcome = ClientFrame::Result::Bad;
        return frame;
    }
    qsizetype at = 2;
    if (size >= 126) {
        const qsizetype width = size == 126 ? 2 : 8;
        if (buffer.size() < at + width)
            return frame;
        size = width == 2 ? qFromBigEndian<quint16>(buffer.constData() + at)
                          : qFromBigEndian<quint64>(buffer.constData() + at);
        // Moves past the extended length, so `at` now points at the masking key whichever form was
        // used.
        at += width;
        // One length, one way to write it: the shortest.
        if (size < (width == 2 ? 126u : 0x10000u)) {
            frame.Outcome = ClientFrame::Result::Bad;
            return frame;
        }
    }
    // Tested before the wait below, and before the casts to qsizetype: a 64-bit length may not fit
    // that type, but one within `maxPayload` does.
    if (size > quint64(maxPayload)) {
        frame.Outcome = ClientFrame::Result::Bad;
        return frame;
    }
    if (buffer.size() < at + 4 + qsizetype(size))
        return frame;
    const char* mask = buffer.constData() + at;
    frame.Mask = qFromBigEndian<quint32>(mask);
    frame.Payload = buffer.mid(at + 4, qsizetype(size));
    // The key's four bytes repeat over the payload: byte 5 is unmasked with mask[1].
    for (qsizetype i = 0; i < frame.Payload.size(); ++i)
        frame.Payload[i] = char(frame.Payload[i] ^ mask[i % 4]);
    frame.Length = at + 4 + qsizetype(size);
    // A Close payload can be judged only now, because its code and reason were masked until the
    // loop above.
    frame.Outcome = frame.Opcode == Close && !isClosePayload(frame.Payload)
                        ? ClientFrame::Result::Bad
                        : ClientFrame::Result::Complete;
    return frame;
}

} // namespace zelvorn::WebSocketFrames
