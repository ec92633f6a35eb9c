#include "LtgExport.h"

#include "IniDocument.h"
#include "NodeLinks.h"
#include "model/CellsByNumber.h"
#include "model/Vocabulary.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace zelvorn {

namespace {

constexpr std::array<const char*, 4> CodeWords = {" Blue", " Green", " Orange", " Red"};

// A value copied from a cell's text: CR, LF and NUL become blanks, so it stays
// on its own line. `blanked` is set when anything was changed.
std::string oneLine(std::string_view text, bool& blanked) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
            blanked = true;
        }
    }
    return line;
}

// Type word, code word, "-" rating and the node position in node units. A damaged
// cell loses only the word that cannot be named, so the rest still places it.
std::string typeValue(const TMatrixCell& cell, const TNumberedCell& at,
                      std::vector<TLtgDamage>& damaged) {
    std::string value;
    if (isNode(cell.NodeType))
        value = nodeTypeWord(cell.NodeType);
    else
        damaged.push_back({TLtgWarning::InvalidExportCode1, at.Number});
    if (cell.SecurityCode >= scBlue && cell.SecurityCode <= scRed)
        value += CodeWords[static_cast<size_t>(cell.SecurityCode)];
    else
        damaged.push_back({TLtgWarning::InvalidExportCode2, at.Number});
    value += '-' + std::to_string(cell.SecurityRating);
    value += ' ' + std::to_string(at.Col / 2);
    value += ' ' + std::to_string(at.Row / 2);
    return value;
}

// "name/size/value00 " for every file with a value; empty when none has one.
std::string filesValue(const TMatrixCell& cell, bool& blanked) {
    std::string value;
    for (int i = 0; i < FilesPerCell; ++i) {
        if (cell.FileValue[i] <= 0)
            continue;
        value += oneLine(cell.FileName[i].view(), blanked);
        value += '/' + std::to_string(cell.FileSize[i]);
        value += '/' + std::to_string(cell.FileValue[i]) + "00 ";
    }
    return value;
}

std::string linksValue(const TMatrix& matrix, int32_t row, int32_t col) {
    std::string links;
    for (const int32_t number : linkedNodeNumbers(matrix, row, col)) {
        if (!links.empty())
            links += '/';
        links += std::to_string(number);
    }
    return links;
}

std::string iceTypeValue(const TMatrixCell& cell) {
    // IceName leaves codes it does not know alone, so this stays for a damaged one.
    std::string name = "Unknown ICE " + std::to_string(cell.IceType);
    IceName(cell.IceType, name);
    return name + '-' + std::to_string(cell.IceRating);
}

// Writes the node's section; returns whether a text of it had to be blanked.
bool writeNode(TIniDocument& ini, const TMatrix& matrix, const TNumberedCell& at,
               std::vector<TLtgDamage>& damaged) {
    const TMatrixCell& cell = matrix.cell(at.Row, at.Col);
    const std::string section = "Node" + std::to_string(at.Number);
    bool blanked = false;
    ini.writeString(section, "Type", typeValue(cell, at, damaged));
    if (cell.NodeType == ntDS) {
        const std::string files = filesValue(cell, blanked);
        if (!files.empty())
            ini.writeString(section, "Files", files);
    }
    ini.writeString(section, "Links", linksValue(matrix, at.Row, at.Col));
    if (!cell.Message.empty())
        ini.writeString(section, "Mesg", oneLine(cell.Message.view(), blanked));
    if (cell.IceType != 0)
        ini.writeString(section, "ICEType", iceTypeValue(cell));
    return blanked;
}

} // namespace

const char* ltgWarningText(TLtgWarning warning) {
    switch (warning) {
    case TLtgWarning::InvalidExportCode1:
        return QT_TRANSLATE_NOOP("zelvorn::LtgExport", "Invalid Export Code 1");
    case TLtgWarning::InvalidExportCode2:
        return QT_TRANSLATE_NOOP("zelvorn::LtgExport", "Invalid Export Code 2");
    }
    return "";
}

TLtgText ltgText(const TMatrix& matrix) {
    TIniDocument ini;
    ini.writeString("Matrix", "Description", "Zelvorn beta2");
    ini.writeString("Matrix", "Nodes", std::to_string(matrix.highestNodeNumber()));
    ini.writeString("Matrix", "Entry", "1");
    TLtgText text;
    // A number borne by two cells writes its section twice; the document merges them.
    for (const TNumberedCell& at : cellsByNumber(matrix)) {
        const bool blanked = writeNode(ini, matrix, at, text.Damaged);
        // In ascending number, so a number borne twice can only repeat the last one.
        if (blanked && (text.BlankedNodes.empty() || text.BlankedNodes.back() != at.Number))
            text.BlankedNodes.push_back(at.Number);
    }
    text.Bytes = ini.toBytes();
    return text;
}

QString blankedNodesText(const std::vector<int32_t>& nodes) {
    QStringList numbers;
    for (int32_t node : nodes)
        numbers << QString::number(node);
    // In the language of the program's windows; the tool installs no translation.
    return (nodes.size() == 1
                ? QCoreApplication::translate("zelvorn::LtgExport",
                                              "Line breaks and NUL characters were written as "
                                              "blanks in the texts of node %1.")
                : QCoreApplication::translate("zelvorn::LtgExport",
                                              "Line breaks and NUL characters were written as "
                                              "blanks in the texts of nodes %1."))
        .arg(numbers.join(QStringLiteral(", ")));
}

} // namespace zelvorn
