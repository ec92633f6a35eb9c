#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace zelvorn {

// The head of one HTTP/1.0 or 1.1 request: what the shared page's server reads of it.
struct HttpRequestHead {
    QByteArray Method;
    QByteArray Target;  // as sent: "/path?query"
    QByteArray Version; // "HTTP/1.0" or "HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> Headers;

    // The first header of that name (any letter case), empty when there is none.
    QByteArray header(const QByteArray& name) const;
    // Whether a body follows the head, which the server never reads.
    bool hasBody() const;
    // Whether the client closes after the answer: it said so, or HTTP/1.0 did not ask to keep it.
    bool wantsClose() const;

    bool operator==(const HttpRequestHead&) const = default;
};

struct HeadReading {
    enum class Result { Incomplete, Complete, Bad } Outcome = Result::Incomplete;
    HttpRequestHead Head;
    qsizetype Length = 0; // bytes of `buffer` the head took, with its blank line
};

// Reads the request head at the start of `buffer`. Bad is anything a server
// could read in two ways or that is not plainly HTTP/1.0 or 1.1: a malformed
// line, control bytes in the target or a value, a repeated or invalid
// Content-Length, any Transfer-Encoding, a missing or repeated Host. The
// caller bounds how long it waits for the rest.
HeadReading readRequestHead(const QByteArray& buffer);

} // namespace zelvorn
