/*
 * Turns the first bytes of a connection into a request head, or reports that they are incomplete
 * or bad. The reader cuts the buffer at the blank line, checks the request line and each header
 * with the small predicates, then judges the headers as a set. Head and Length are filled in only
 * for a Complete outcome, so the outcome must be looked at first. The questions about a body and
 * about closing are answered from the stored headers and lean on the checks made while reading.
 */
#include "HttpRequestHead.h"

#include <algorithm>

namespace zelvorn {

namespace {
bool isToken(const QByteArray& text) {
    if (text.isEmpty())
        return false;
    // Where char is signed, bytes from 128 up are negative and fail the first test; where it is
    // unsigned, they fail the second.
    for (const char c : text)
        if (c <= ' ' || c >= 127 || QByteArray("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    return true;
}

// Visible ASCII only: no space, no control byte, nothing a proxy could read otherwise.
bool isTarget(const QByteArray& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

// Spaces, tabs and visible bytes; no CR, NUL or other control byte.
bool isFieldValue(const QByteArray& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        // The cast lets bytes from 128 up through; as signed chars they would compare below the
        // space.
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= ' ' && byte != 127);
    });
}

QByteArray withoutSpaceAround(const QByteArray& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    // Stops at `from`, so a text of blanks alone becomes empty.
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
        --to;
    return text.mid(from, to - from);
}

// At most 18 digits keeps the value under 10^18, so the 64-bit conversion in hasBody() cannot
// overflow.
bool isDecimal(const QByteArray& text) {
    return !text.isEmpty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

qsizetype countOf(const HttpRequestHead& head, const QByteArray& name) {
    return std::count_if(head.Headers.begin(), head.Headers.end(), [&name](const auto& header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Whether the comma-separated list `value` holds `option`, in any letter case.
bool listHolds(const QByteArray& value, const char* option) {
    const QList<QByteArray> options = value.split(',');
    return std::any_of(options.begin(), options.end(), [option](const QByteArray& item) {
        return withoutSpaceAround(item).compare(option, Qt::CaseInsensitive) == 0;
    });
}

// Needs the finished list, because a repeat does not show in a single line. Two Content-Length
// headers are refused even when they agree.
bool isSound(const HttpRequestHead& head) {
    if (countOf(head, "Host") != 1 || countOf(head, "Transfer-Encoding") != 0)
        return false;
    switch (countOf(head, "Content-Length")) {
    case 0:
        return true;
    case 1:
        return isDecimal(head.header("Content-Length"));
    default:
        return false;
    }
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
    return !length.isEmpty() && length.toULongLong() != 0;
}

// "close" is looked for first and so wins over a "keep-alive" in the same list.
bool HttpRequestHead::wantsClose() const {
    const QByteArray connection = header("Connection");
    if (listHolds(connection, "close"))
        return true;
    return Version == "HTTP/1.0" && !listHolds(connection, "keep-alive");
}

HeadReading readRequestHead(const QByteArray& buffer) {
    HeadReading reading;
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        // A line that is already wrong need not wait for the rest.
        const qsizetype firstLine = buffer.indexOf("\r\n");
        // "GET / HTTP/1.1" has exactly two spaces. A buffer that starts with an empty line has
        // none and is refused at once.
        if (firstLine >= 0 && buffer.left(firstLine).count(' ') != 2)
            reading.Outcome = HeadReading::Result::Bad;
        return reading;
    }
    // Bad from here on, so that each early return below reports it.
    reading.Outcome = HeadReading::Result::Bad;
    QList<QByteArray> lines = buffer.left(end).split('\n');
    // Every line but the last kept the "\r" of its "\r\n"; a bare "\n" is not HTTP.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].endsWith('\r'))
            return reading;
        lines[i].chop(1);
    }
    const QList<QByteArray> request = lines.first().split(' ');
    if (request.size() != 3 || !isToken(request[0]) || !isTarget(request[1]) ||
        (request[2] != "HTTP/1.1" && request[2] != "HTTP/1.0"))
        return reading;
    HttpRequestHead head{request[0], request[1], request[2], {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        const QByteArray value = lines[i].mid(colon + 1);
        // Without a colon the index is -1, and at 0 the name is empty. "Host : a" and a
        // continuation line that starts with a blank fail isToken(), since the name part then
        // holds a space.
        if (colon <= 0 || !isToken(lines[i].left(colon)) || !isFieldValue(value))
            return reading;
        head.Headers.append({lines[i].left(colon), withoutSpaceAround(value)});
    }
    if (!isSound(head))
        return reading;
    reading.Outcome = HeadReading::Result::Complete;
    reading.Head = std::move(head);
    // The 4 is the blank line's "\r\n\r\n": "GET / HTTP/1.1", "Host: a" and that ending put `end`
    // at 23 and Length at 27.
    reading.Length = end + 4;
    return reading;
}

} // namespace zelvorn
