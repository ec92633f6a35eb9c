#include "OrderedJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zelvorn {

namespace {
// A scalar as Qt writes it: an array of one, compact, without its brackets.
QByteArray ScalarText(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
} // namespace

void TOrderedJsonWriter::NewLine() {
    m_text += '\n';
    m_text += QByteArray(2 * qsizetype(m_levels.size()), ' ');
}

void TOrderedJsonWriter::BeforeValue() {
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
        NewLine();
    level.Empty = false;
}

void TOrderedJsonWriter::Open(char bracket, bool inline_) {
    BeforeValue();
    m_text += bracket;
    // Inside an inline array everything stays on its line.
    const bool inlineParent = !m_levels.empty() && m_levels.back().Inline;
    m_levels.push_back({inline_ || inlineParent, true});
}

void TOrderedJsonWriter::Close(char bracket) {
    const TLevel level = m_levels.back();
    m_levels.pop_back();
    if (!level.Empty && !level.Inline)
        NewLine();
    m_text += bracket;
    if (m_levels.empty())
        m_text += '\n';
}

void TOrderedJsonWriter::BeginObject() {
    Open('{', false);
}

void TOrderedJsonWriter::EndObject() {
    Close('}');
}

void TOrderedJsonWriter::BeginArray(bool inline_) {
    Open('[', inline_);
}

void TOrderedJsonWriter::EndArray() {
    Close(']');
}

void TOrderedJsonWriter::Key(const char* key) {
    BeforeValue();
    m_text += ScalarText(QString::fromLatin1(key));
    m_text += ": ";
    m_afterKey = true;
}

void TOrderedJsonWriter::Value(const QJsonValue& value) {
    BeforeValue();
    m_text += ScalarText(value);
}

void TOrderedJsonWriter::field(const char* key, const QJsonValue& value) {
    Key(key);
    Value(value);
}

} // namespace zelvorn
