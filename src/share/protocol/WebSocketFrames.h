#pragma once

#include <QByteArray>

namespace zelvorn {

// The few pieces of the WebSocket protocol a live connection needs: the
// handshake's answer and the frames, which a server sends bare and a client
// must mask.
namespace WebSocketFrames {

enum Opcode : quint8 {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xA
};

// The Sec-WebSocket-Accept value that answers a client's Sec-WebSocket-Key.
QByteArray acceptKey(const QByteArray& clientKey);

// Whether `clientKey` is what a client must send: 16 bytes in base64.
bool isClientKey(const QByteArray& clientKey);

// One whole, unmasked frame from the server.
QByteArray serverFrame(Opcode opcode, const QByteArray& payload);
// The server's Close frame with `code` (and no reason).
QByteArray serverCloseFrame(quint16 code);

// Whether `code` may travel in a Close frame: the protocol's own codes that
// are meant to be sent, and those of applications (3000 to 4999).
bool isSendableCloseCode(quint16 code);

struct ClientFrame {
    enum class Result { Incomplete, Complete, Bad } Outcome = Result::Incomplete;
    bool Final = false;
    quint8 Opcode = 0;
    quint32 Mask = 0;     // the masking key, as sent
    QByteArray Payload;   // unmasked
    qsizetype Length = 0; // bytes of `buffer` the frame took
};

// Reads the client frame at the start of `buffer`. Bad: no mask, reserved bits
// or opcodes, a length not written in its shortest form, a control frame that
// is split or longer than 125 bytes, a payload over `maxPayload` (refused
// before it arrives), or a Close frame whose code is one byte, not sendable or
// followed by a reason that is not UTF-8.
ClientFrame readClientFrame(const QByteArray& buffer, qsizetype maxPayload);

} // namespace WebSocketFrames
} // namespace zelvorn
