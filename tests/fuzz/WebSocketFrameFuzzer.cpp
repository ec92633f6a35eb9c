// Reads any bytes as the start of what a viewer sends on its live connection,
// with the server's bound on a frame's payload. A frame it reads is written
// again, byte for byte, from what was read of it (the shortest length, the
// same mask), keeps the bounds on control frames, and was never refused while
// only part of it had arrived.

#include "FuzzProperty.h"
#include "share/protocol/WebSocketFrames.h"

#include <QtEndian>

using namespace zelvorn;
using fuzz::fail;
using Frame = WebSocketFrames::ClientFrame;

namespace {

constexpr qsizetype MaxPayload = 1024; // the server's own

QByteArray encoded(const Frame& frame) {
    QByteArray bytes;
    bytes.append(char((frame.Final ? 0x80 : 0) | frame.Opcode));
    const quint64 size = quint64(frame.Payload.size());
    if (size < 126) {
        bytes.append(char(0x80 | size));
    } else if (size <= 0xffff) {
        bytes.append(char(0x80 | 126));
        const quint16 length = qToBigEndian(quint16(size));
        bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    } else {
        bytes.append(char(0x80 | 127));
        const quint64 length = qToBigEndian(size);
        bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    }
    const quint32 mask = qToBigEndian(frame.Mask);
    const auto* key = reinterpret_cast<const char*>(&mask);
    bytes.append(key, 4);
    for (qsizetype i = 0; i < frame.Payload.size(); ++i)
        bytes.append(char(frame.Payload[i] ^ key[i % 4]));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Frame frame = WebSocketFrames::readClientFrame(bytes, MaxPayload);
    if (frame.Outcome != Frame::Result::Complete)
        return 0;
    if (frame.Length <= 0 || frame.Length > bytes.size() || frame.Payload.size() > MaxPayload)
        fail("a frame read takes more than it may");
    if ((frame.Opcode & 0x8) != 0 && (!frame.Final || frame.Payload.size() > 125))
        fail("a control frame read is split or too long");
    if (encoded(frame) != bytes.left(frame.Length))
        fail("a frame read is written again as other bytes");
    for (const qsizetype cut : {qsizetype(1), qsizetype(2), frame.Length / 2, frame.Length - 1})
        if (cut > 0 && cut < frame.Length &&
            WebSocketFrames::readClientFrame(bytes.left(cut), MaxPayload).Outcome !=
                Frame::Result::Incomplete)
            fail("part of a frame read is not waited for");
    return 0;
}
