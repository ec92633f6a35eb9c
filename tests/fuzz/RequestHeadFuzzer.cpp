// Reads any bytes as the start of what a client sends the sharing server. A
// head it accepts carries no control byte in its target or values, reads the
// same again when written out plainly or when the bytes after it change, and
// was never refused while only part of it had arrived.

#include "FuzzProperty.h"
#include "share/protocol/HttpRequestHead.h"

#include <algorithm>

using namespace zelvorn;
using fuzz::fail;

namespace {

QByteArray written(const HttpRequestHead& head) {
    QByteArray bytes = head.Method + ' ' + head.Target + ' ' + head.Version + "\r\n";
    for (const auto& [name, value] : head.Headers)
        bytes += name + ": " + value + "\r\n";
    return bytes + "\r\n";
}

bool hasControlByte(const QByteArray& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < ' ' && byte != '\t') || byte == 127;
    });
}

bool sameReading(const HeadReading& a, const HeadReading& b) {
    return a.Outcome == b.Outcome && a.Head == b.Head && a.Length == b.Length;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const HeadReading reading = readRequestHead(bytes);
    if (reading.Outcome == HeadReading::Result::Incomplete && bytes.contains("\r\n\r\n"))
        fail("a whole head waits for more");
    if (reading.Outcome != HeadReading::Result::Complete)
        return 0;

    const HttpRequestHead& head = reading.Head;
    if (reading.Length <= 0 || reading.Length > bytes.size() ||
        !bytes.left(reading.Length).endsWith("\r\n\r\n"))
        fail("an accepted head does not end with its blank line");
    if (hasControlByte(head.Target) || head.Target.contains(' '))
        fail("an accepted target holds a control byte or a space");
    for (const auto& [name, value] : head.Headers)
        if (hasControlByte(name) || hasControlByte(value))
            fail("an accepted header holds a control byte");

    if (!sameReading(readRequestHead(bytes.left(reading.Length) + "GET junk"), reading))
        fail("what follows a head changes its reading");
    const QByteArray plain = written(head);
    const HeadReading again = readRequestHead(plain);
    if (again.Outcome != HeadReading::Result::Complete || !(again.Head == head) ||
        again.Length != plain.size())
        fail("an accepted head written out plainly reads otherwise");
    // A few cut points: a head that is accepted whole is not refused early.
    for (const qsizetype cut : {qsizetype(1), reading.Length / 3, reading.Length / 2,
                                reading.Length - 2, reading.Length - 1})
        if (cut > 0 && cut < reading.Length &&
            readRequestHead(bytes.left(cut)).Outcome != HeadReading::Result::Incomplete)
            fail("part of an accepted head is not waited for");
    return 0;
}
