/*
 * Turns a matrix and its origin into one JSON text, and saves that text to a file. systemJson
 * drives a single OrderedJsonWriter from top to bottom: format, system, nodes, then links. The
 * helpers write into that same writer, so the order of calls is the order of the output, and a key
 * must be followed by exactly one value. Links are gathered while the nodes are written and put
 * out after them. SystemJsonWriter hands the finished text to SaveFile and keeps its error.
 */
#include "SystemJson.h"

#include "NodeLinks.h"
#include "OrderedJsonWriter.h"
#include "SaveFile.h"
#include "model/CellsByNumber.h"
#include "model/Limits.h"
#include "model/Vocabulary.h"
#include "model/Windows1252.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace zelvorn {

namespace {

// A code's name; null for a number only a damaged file brings.
QJsonValue codeName(int32_t code) {
    // Indexed by the code itself, 0 for Blue to 3 for Red, so the order matters and the limit
    // check has to come before the lookup.
    static const char* const Names[] = {"Blue", "Green", "Orange", "Red"};
    if (!SecurityCodeLimits.allows(code))
        return QJsonValue::Null;
    return QString::fromLatin1(Names[code]);
}

QJsonValue typeName(int32_t nodeType) {
    if (!isNode(nodeType))
        return QJsonValue::Null;
    return QString::fromLatin1(nodeTypeWord(nodeType));
}

QJsonValue text(std::string_view windows1252) {
    return fromWindows1252(windows1252);
}

void writeSystem(OrderedJsonWriter& json, const TSettings& settings, const TSystemOrigin& origin) {
    json.beginObject();
    json.field("width", settings.GridWidth);
    json.field("height", settings.GridHeight);
    json.field("minStepsToCpu", settings.MinStepsToCPU);
    json.field("securityCode", codeName(settings.SystemCode));
    json.field("rating", settings.SystemRating);
    json.field("lockCode", settings.LockCode);
    json.field("lockRating", settings.LockRating);
    const std::optional<QString>& code = origin.MadeFromCode;
    // A system made from a code and then edited gives a null systemCode, the code as madeFromCode,
    // and edited true. Without a code all three are null, even if Edited is set.
    json.field("systemCode", code && !origin.Edited ? QJsonValue(*code) : QJsonValue());
    json.field("madeFromCode", code ? QJsonValue(*code) : QJsonValue());
    json.field("edited", code ? QJsonValue(origin.Edited) : QJsonValue());
    json.endObject();
}

void writeIce(OrderedJsonWriter& json, const TMatrixCell& cell) {
    // The caller has already written the "ice" key, so a cell without ICE still needs a value
    // here.
    if (cell.IceType == 0) {
        json.value(QJsonValue::Null);
        return;
    }
    // Named as the .ltg export names it, also for a code no ICE has.
    std::string name = "Unknown ICE " + std::to_string(cell.IceType);
    // The fallback name goes in beforehand because the call's result is not looked at.
    IceName(cell.IceType, name);
    json.beginObject();
    json.field("name", QString::fromStdString(name));
    json.field("rating", cell.IceRating);
    json.endObject();
}

// The files with a value, as the other exports list them: a datastore's only.
void writeFiles(OrderedJsonWriter& json, const TMatrixCell& cell) {
    json.beginArray();
    // The node type is tested in the loop condition, so other nodes run no pass and get an empty
    // array rather than a missing one.
    for (int i = 0; cell.NodeType == ntDS && i < FilesPerCell; ++i) {
        if (cell.FileValue[i] <= 0)
            continue;
        json.beginObject();
        json.field("name", text(cell.FileName[i].view()));
        json.field("sizeMp", cell.FileSize[i]);
        // Widened before multiplying: a stored 30,000,000 becomes 3,000,000,000, which a 32-bit
        // int cannot hold.
        json.field("valueNY", qint64(cell.FileValue[i]) * 100); // stored in hundreds
        json.endObject();
    }
    json.endArray();
}

void writeNode(OrderedJsonWriter& json, const TMatrixCell& cell, const TNumberedCell& at) {
    json.beginObject();
    json.field("number", at.Number);
    json.field("type", typeName(cell.NodeType));
    json.field("row", at.Row);
    json.field("column", at.Col);
    json.field("securityCode", codeName(cell.SecurityCode));
    json.field("rating", cell.SecurityRating);
    json.key("ice");
    writeIce(json, cell);
    json.field("message", text(cell.Message.view()));
    json.key("files");
    writeFiles(json, cell);
    json.endObject();
}

} // namespace

QByteArray systemJson(const TMatrix& matrix, const TSystemOrigin& origin) {
    OrderedJsonWriter json;
    json.beginObject();
    json.key("format");
    json.beginObject();
    json.field("name", QString::fromLatin1(SystemJsonFormatName));
    json.field("version", SystemJsonFormatVersion);
    json.endObject();

    json.key("system");
    writeSystem(json, matrix.Settings, origin);

    const std::vector<TNumberedCell> cells = cellsByNumber(matrix);
    std::set<std::pair<int32_t, int32_t>> links;
    json.key("nodes");
    json.beginArray();
    for (const TNumberedCell& at : cells) {
        writeNode(json, matrix.cell(at.Row, at.Col), at);
        // Putting the smaller number first makes both directions the same pair: 3 to 7 and 7 to 3
        // are both (3, 7), which the set keeps once. The set also sorts the pairs by first number,
        // then second, so the output order does not depend on the order of discovery.
        for (const int32_t other : linkedNodeNumbers(matrix, at.Row, at.Col))
            links.insert(std::minmax(at.Number, other));
    }
    json.endArray();

    json.key("links");
    json.beginArray();
    for (const auto& [from, to] : links) {
        json.beginArray(true);
        json.value(from);
        json.value(to);
        json.endArray();
    }
    json.endArray();
    json.endObject();
    return json.text();
}

bool SystemJsonWriter::write(const TMatrix& matrix, const QString& path,
                             const TSystemOrigin& origin) {
    SaveFile file(path);
    const bool saved = file.save(systemJson(matrix, origin));
    // Copied after a success too, which clears the error of an earlier failed write.
    m_error = file.errorString();
    return saved;
}

} // namespace zelvorn
