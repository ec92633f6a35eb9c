#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <vector>

namespace zelvorn {

// Writes JSON text with the keys in the order they are given (QJsonObject sorts
// them), indented by two spaces. Scalars go through Qt's JSON classes, so every
// string comes out escaped, whatever characters it holds.
class OrderedJsonWriter {
public:
    // An inline object or array stays on one line: {"a": 1}, [1, 2].
    void beginObject(bool inline_ = false);
    void endObject();
    void beginArray(bool inline_ = false);
    void endArray();
    // Names the next value inside an object.
    void key(const char* key);
    // A null, boolean, number or string.
    void value(const QJsonValue& value);
    // A key and its scalar value.
    void field(const char* key, const QJsonValue& value);

    // The text so far, ending in a line break once the outermost value is closed.
    const QByteArray& text() const { return m_text; }

private:
    struct TLevel {
        bool Inline = false;
        bool Empty = true;
    };
    void beforeValue();
    void open(char bracket, bool inline_);
    void close(char bracket);
    void newLine();

    QByteArray m_text;
    std::vector<TLevel> m_levels;
    bool m_afterKey = false;
};

} // namespace zelvorn
