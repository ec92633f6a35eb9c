#include "OrderedJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zelvorn {

namespace {
// A scalar as Qt writes it: an array of one, compact, without its brackets.
QByteArray scalarText(const QJsonValue& value) {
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

void OrderedJsonWriter::beginObject() {
    open('{', false);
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
