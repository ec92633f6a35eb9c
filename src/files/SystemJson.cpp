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
QJsonValue CodeName(int32_t code) {
    static const char* const Names[] = {"Blue", "Green", "Orange", "Red"};
    if (!SecurityCodeLimits.Allows(code))
        return QJsonValue::Null;
    return QString::fromLatin1(Names[code]);
}

QJsonValue TypeName(int32_t nodeType) {
    if (!IsNode(nodeType))
        return QJsonValue::Null;
    return QString::fromLatin1(NodeTypeWord(nodeType));
}

QJsonValue Text(std::string_view windows1252) {
    return FromWindows1252(windows1252);
}

void WriteSystem(TOrderedJsonWriter& json, const TSettings& settings,
                 const std::optional<QString>& systemCode) {
    json.BeginObject();
    json.field("width", settings.GridWidth);
    json.field("height", settings.GridHeight);
    json.field("minStepsToCpu", settings.MinStepsToCPU);
    json.field("securityCode", CodeName(settings.SystemCode));
    json.field("rating", settings.SystemRating);
    json.field("lockCode", settings.LockCode);
    json.field("lockRating", settings.LockRating);
    json.field("systemCode", systemCode ? QJsonValue(*systemCode) : QJsonValue(QJsonValue::Null));
    json.EndObject();
}

void WriteIce(TOrderedJsonWriter& json, const TMatrixCell& cell) {
    if (cell.IceType == 0) {
        json.Value(QJsonValue::Null);
        return;
    }
    // Named as the .ltg export names it, also for a code no ICE has.
    std::string name = "Unknown ICE " + std::to_string(cell.IceType);
    IceName(cell.IceType, name);
    json.BeginObject();
    json.field("name", QString::fromStdString(name));
    json.field("rating", cell.IceRating);
    json.EndObject();
}

// The files with a value, as the other exports list them: a datastore's only.
void WriteFiles(TOrderedJsonWriter& json, const TMatrixCell& cell) {
    json.BeginArray();
    for (int i = 0; cell.NodeType == ntDS && i < FilesPerCell; ++i) {
        if (cell.FileValue[i] <= 0)
            continue;
        json.BeginObject();
        json.field("name", Text(cell.FileName[i].view()));
        json.field("sizeMp", cell.FileSize[i]);
        json.field("valueNY", qint64(cell.FileValue[i]) * 100); // stored in hundreds
        json.EndObject();
    }
    json.EndArray();
}

void WriteNode(TOrderedJsonWriter& json, const TMatrixCell& cell, const TNumberedCell& at) {
    json.BeginObject();
    json.field("number", at.Number);
    json.field("type", TypeName(cell.NodeType));
    json.field("row", at.Row);
    json.field("column", at.Col);
    json.field("securityCode", CodeName(cell.SecurityCode));
    json.field("rating", cell.SecurityRating);
    json.Key("ice");
    WriteIce(json, cell);
    json.field("message", Text(cell.Message.view()));
    json.Key("files");
    WriteFiles(json, cell);
    json.EndObject();
}

} // namespace

QByteArray SystemJson(const TMatrix& matrix, const std::optional<QString>& systemCode) {
    TOrderedJsonWriter json;
    json.BeginObject();
    json.Key("format");
    json.BeginObject();
    json.field("name", QString::fromLatin1(SystemJsonFormatName));
    json.field("version", SystemJsonFormatVersion);
    json.EndObject();

    json.Key("system");
    WriteSystem(json, matrix.Settings, systemCode);

    const std::vector<TNumberedCell> cells = CellsByNumber(matrix);
    std::set<std::pair<int32_t, int32_t>> links;
    json.Key("nodes");
    json.BeginArray();
    for (const TNumberedCell& at : cells) {
        WriteNode(json, matrix.Cell(at.Row, at.Col), at);
        for (const int32_t other : LinkedNodeNumbers(matrix, at.Row, at.Col))
            links.insert(std::minmax(at.Number, other));
    }
    json.EndArray();

    json.Key("links");
    json.BeginArray();
    for (const auto& [from, to] : links) {
        json.BeginArray(true);
        json.Value(from);
        json.Value(to);
        json.EndArray();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

bool TSystemJsonWriter::write(const TMatrix& matrix, const QString& path,
                              const std::optional<QString>& systemCode) {
    TSaveFile file(path);
    const bool saved = file.save(SystemJson(matrix, systemCode));
    m_error = file.errorString();
    return saved;
}

} // namespace zelvorn
