#include "Description.h"

#include "model/CellsByNumber.h"
#include "model/Vocabulary.h"

namespace zelvorn {

namespace {

// SAN, SPU, SM and IOP are listed only when they carry ICE; CPU and DS always.
// Any other numbered cell only comes from a damaged file and is listed when it
// carries ICE, under a sentence that says its type is unknown.
bool givesEntry(const TMatrixCell& cell) {
    return cell.NodeType == ntCPU || cell.NodeType == ntDS || cell.IceType != 0;
}

std::string typeSentence(int32_t nodeType) {
    switch (nodeType) {
    case ntSAN:
        return ". Nodo de acceso al Sistema.";
    case ntSPU:
        return ". Unidad de SubProceso.";
    case ntCPU:
        return ". Unidad Central de Proceso.";
    case ntDS:
        return ". Banco de Datos.";
    case ntSM:
        return ". Modulo Esclavo.";
    case ntIOP:
        return ". Puerto de Entrada/Salida.";
    default:
        return ". Tipo de nodo desconocido (" + std::to_string(nodeType) + ").";
    }
}

// A text from the file as the description shows it: control characters and DEL
// become '?', so a message cannot break a line, clear a terminal or move the cursor.
std::string shown(std::string_view text) {
    std::string shown(text);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return shown;
}

std::string iceLine(int32_t iceType) {
    std::string name = "desconocido (" + std::to_string(iceType) + ")";
    IceName(iceType, name); // leaves the fallback for a code it does not know
    return "PAI: " + name;
}

void appendEntry(std::vector<std::string>& lines, const TMatrixCell& cell, int32_t number) {
    lines.emplace_back(31, '-');
    lines.push_back("Nodo " + std::to_string(number) + typeSentence(cell.NodeType));
    lines.push_back("Codigo de Seguridad:" + std::to_string(cell.SecurityCode));
    if (!cell.Message.empty()) {
        lines.push_back("Comentario: " + shown(cell.Message.view()));
        lines.emplace_back();
    }
    if (cell.IceType != 0)
        lines.push_back(iceLine(cell.IceType));
    if (cell.NodeType == ntDS) {
        if (cell.FileCount != 0)
            lines.push_back("Cantidad de Valores:" + std::to_string(cell.FileCount));
        // Every value is listed, whatever the count says.
        for (int i = 0; i < FilesPerCell; ++i) {
            if (cell.FileValue[i] != 0)
                lines.push_back("Valor" + std::to_string(i + 1) + "=" +
                                std::to_string(cell.FileValue[i]) + "00.");
        }
    }
    lines.emplace_back();
    lines.emplace_back();
}

} // namespace

std::vector<std::string> descriptionLines(const TMatrix& matrix) {
    std::vector<std::string> lines = {
        "DESCRIPCION DEL SISTEMA DE MATRIZ",
        std::string(70, '-'),
        "",
        "Nivel del Sistema: " + std::to_string(matrix.Settings.SystemRating),
        // 0xF3 is "ó" in Windows-1252.
        "C\xF3"
        "digo de Seguridad del Sistema: " +
            std::to_string(matrix.Settings.SystemCode),
        "Nivel de los PAI: ????????????????",
        "",
        "",
    };
    for (const TNumberedCell& at : cellsByNumber(matrix)) {
        const TMatrixCell& cell = matrix.cell(at.Row, at.Col);
        if (givesEntry(cell))
            appendEntry(lines, cell, at.Number);
    }
    return lines;
}

} // namespace zelvorn
