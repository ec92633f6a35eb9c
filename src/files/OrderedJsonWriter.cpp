#include "OrderedJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace zelvorn {

namespace {
// True for text Qt writes between quotes as it is: printable ASCII, no quote
// or backslash.
bool plainAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == u'"' || c == u'\\')
            return false;
    return true;
}

// A scalar as Qt writes it: an array of one, compact, without its brackets.
// Whole numbers, booleans and plain strings, most of any file, are written
// directly, to the same bytes.
QByteArray scalarText(const QJsonValue& value) {
    constexpr qint64 NotWhole = std::numeric_limits<qint64>::min();
    if (value.isBool())
        return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    if (value.isDouble()) {
        const qint64 whole = value.toInteger(NotWhole);
        if (whole != NotWhole && !(whole == 0 && std::signbit(value.toDouble())))
            return QByteArray::number(whole);
    }
    if (value.isString()) {
        const QString text = value.toString();
        if (plainAscii(text))
            return '"' + text.toLatin1() + '"';
    }
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
} // namespace

void OrderedJsonWriter::newLine() {
    m_text += '\n';
    m_text += QByteArray(2 * qsizetype(m_levels.size()), ' ');
}

void OrderedJsonWriter::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty())
        return;
    TLevel& level = m_levels.back();
    if (!level.Empty)
        m_text += level.Inline ? ", " : ",";
    if (!level.Inline)
        newLine();
    level.Empty = false;
}

void OrderedJsonWriter::open(char bracket, bool inline_) {
    beforeValue();
    m_text += bracket;
    // Inside an inline array everything stays on its line.
    const bool inlineParent = !m_levels.empty() && m_levels.back().Inline;
    m_levels.push_back({inline_ || inlineParent, true});
}

void OrderedJsonWriter::close(char bracket) {
    const TLevel level = m_levels.back();
    m_levels.pop_back();
    if (!level.Empty && !level.Inline)
        newLine();
    m_text += bracket;
    if (m_levels.empty())
        m_text += '\n';
}

void OrderedJsonWriter::beginObject(bool inline_) {
    open('{', inline_);
}

void OrderedJsonWriter::endObject() {
    close('}');
}

void OrderedJsonWriter::beginArray(bool inline_) {
    open('[', inline_);
}

void OrderedJsonWriter::endArray() {
    close(']');
}

void OrderedJsonWriter::key(const char* key) {
    beforeValue();
    m_text += scalarText(QString::fromLatin1(key));
    m_text += ": ";
    m_afterKey = true;
}

void OrderedJsonWriter::value(const QJsonValue& value) {
    beforeValue();
    m_text += scalarText(value);
}

void OrderedJsonWriter::field(const char* key, const QJsonValue& value) {
    this->key(key);
    this->value(value);
}

} // namespace zelvorn
