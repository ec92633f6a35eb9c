#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace zelvorn {

// The head of one HTTP/1.1 request: what the shared page's server reads of it.
struct HttpRequestHead {
    QByteArray Method;
    QByteArray Target; // as sent: "/path?query"
    QList<QPair<QByteArray, QByteArray>> Headers;

    // The first header of that name (any letter case), empty when there is none.
    QByteArray header(const QByteArray& name) const;
    // Whether a body follows the head, which the server never reads.
    bool hasBody() const;
};

struct HeadReading {
    enum class Result { Incomplete, Complete, Bad } Outcome = Result::Incomplete;
    HttpRequestHead Head;
    qsizetype Length = 0; // bytes of `buffer` the head took, with its blank line
};

// Reads the request head at the start of `buffer`. A head that is not HTTP/1.x,
// or has a malformed line, is Bad; the caller bounds how long it waits.
HeadReading readRequestHead(const QByteArray& buffer);

} // namespace zelvorn
