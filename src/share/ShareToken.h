#pragma once

#include <QByteArray>

namespace zelvorn {

// A fresh access token: 128 bits from the system's random source, as 32
// lower-case hexadecimal digits.
QByteArray newShareToken();

// Whether `given` is `expected`, in a time that does not depend on where they differ.
bool tokenMatches(const QByteArray& given, const QByteArray& expected);

} // namespace zelvorn
