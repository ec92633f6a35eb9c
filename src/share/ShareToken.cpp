/*
 * Makes the random token of a run and compares a given one with it, gathering the differences of
 * all bytes instead of stopping at the first.
 */
#include "ShareToken.h"

#include <QRandomGenerator>

#include <array>

namespace zelvorn {

QByteArray newShareToken() {
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

bool tokenMatches(const QByteArray& given, const QByteArray& expected) {
    // An empty expected token matches nothing, not even an empty given one.
    if (given.size() != expected.size() || expected.isEmpty())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

} // namespace zelvorn
