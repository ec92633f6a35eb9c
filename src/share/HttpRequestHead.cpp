/*
 * Parses the head of an HTTP request from the bytes gathered so far, without consuming them.
 * readRequestHead returns Incomplete until the blank line arrives, then checks the request line
 * and each header before it fills in Head and Length; header() and hasBody() query the result.
 */
#include "HttpRequestHead.h"

namespace zelvorn {

namespace {
bool isToken(const QByteArray& text) {
    if (text.isEmpty())
        return false;
    // Bytes from 128 up are refused whether char is signed or not: as negative numbers they fall
    // under the first test, otherwise under the second.
    for (const char c : text)
        if (c <= ' ' || c >= 127 || QByteArray("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    return true;
}
} // namespace

QByteArray HttpRequestHead::header(const QByteArray& name) const {
    for (const auto& [key, value] : Headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool HttpRequestHead::hasBody() const {
    const QByteArray length = header("Content-Length");
    return !header("Transfer-Encoding").isEmpty() || (!length.isEmpty() && length != "0");
}

HeadReading readRequestHead(const QByteArray& buffer) {
    HeadReading reading;
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        // A line that is already wrong need not wait for the rest.
        const qsizetype firstLine = buffer.indexOf("\r\n");
        if (firstLine >= 0 && buffer.left(firstLine).count(' ') != 2)
            reading.Outcome = HeadReading::Result::Bad;
        return reading;
    }
    // Bad stands until every check has passed, so each early return below reports it.
    reading.Outcome = HeadReading::Result::Bad;
    QList<QByteArray> lines = buffer.left(end).split('\n');
    // Every line but the last kept the "\r" of its "\r\n"; a bare "\n" is not HTTP.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].endsWith('\r'))
            return reading;
        lines[i].chop(1);
    }
    const QList<QByteArray> request = lines.first().split(' ');
    if (request.size() != 3 || !isToken(request[0]) || request[1].isEmpty() ||
        !request[2].startsWith("HTTP/1."))
        return reading;
    HttpRequestHead head{request[0], request[1], {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A colon at 0 means an empty name; a space before the colon, as in "Host : x", fails the
        // token test.
        if (colon <= 0 || !isToken(lines[i].left(colon)))
            return reading;
        head.Headers.append({lines[i].left(colon), lines[i].mid(colon + 1).trimmed()});
    }
    reading.Outcome = HeadReading::Result::Complete;
    reading.Head = std::move(head);
    reading.Length = end + 4;
    return reading;
}

} // namespace zelvorn
