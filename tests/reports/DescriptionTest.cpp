/*
 * Checks the Spanish text description of a matrix line by line. Each test builds a small grid by
 * hand, calls descriptionLines() and compares the result with literal lines, either whole or,
 * through entries(), without the fixed header. Together the cases settle which nodes get an entry,
 * in what order, which optional lines it holds and how damaged data is worded. Accented letters
 * are single bytes, not UTF-8, so expected strings use hex escapes.
 */
#include "HandMadeMatrix.h"

#include "reports/Description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvorn {
namespace {

using test::HandMadeMatrix;
using Lines = std::vector<std::string>;

// Opens each entry; the header's own rule is longer, with 70 dashes.
const std::string EntryRule(31, '-');

// The literal is split after \xF3 because a hex escape takes in every hex digit that follows, and
// the "d" of "digo" is one. The line of question marks is expected whatever the matrix holds.
Lines header(int rating, int code) {
    return {"DESCRIPCION DEL SISTEMA DE MATRIZ",
            std::string(70, '-'),
            "",
            "Nivel del Sistema: " + std::to_string(rating),
            "C\xF3"
            "digo de Seguridad del Sistema: " +
                std::to_string(code),
            "Nivel de los PAI: ????????????????",
            "",
            ""};
}

// The lines after the eight-line header.
Lines entries(const TMatrix& matrix) {
    const Lines all = descriptionLines(matrix);
    return all.size() < 8 ? all : Lines(all.begin() + 8, all.end());
}

// Covers the full shape of an entry. A comment is followed by a blank line, the ICE line comes
// after it, and two blank lines end the entry. File values are written times 100, so 5 becomes
// 500.
TEST(Description, DescribesTheTwoNodeSystemByteForByte) {
    HandMadeMatrix m;
    m.matrix().Settings.SystemRating = 4;
    m.matrix().Settings.SystemCode = 1;
    TMatrixCell& san = m.node(2, 14, ntSAN, 1);
    san.SecurityCode = 1;
    san.Message.assign("Acceso restringido");
    san.IceType = 1;
    // The connector between the two nodes gets no entry.
    m.vertical(3, 14);
    TMatrixCell& ds = m.node(4, 14, ntDS, 2);
    ds.SecurityCode = 2;
    ds.FileCount = 2;
    ds.FileValue[0] = 5;
    ds.FileValue[1] = 8;

    const Lines expected = {
        "DESCRIPCION DEL SISTEMA DE MATRIZ",
        "----------------------------------------------------------------------",
        "",
        "Nivel del Sistema: 4",
        "C\xF3"
        "digo de Seguridad del Sistema: 1",
        "Nivel de los PAI: ????????????????",
        "",
        "",
        "-------------------------------",
        "Nodo 1. Nodo de acceso al Sistema.",
        "Codigo de Seguridad:1",
        "Comentario: Acceso restringido",
        "",
        "PAI: White Access",
        "",
        "",
        "-------------------------------",
        "Nodo 2. Banco de Datos.",
        "Codigo de Seguridad:2",
        "Cantidad de Valores:2",
        "Valor1=500.",
        "Valor2=800.",
        "",
        ""};
    EXPECT_EQ(descriptionLines(m), expected);
}

TEST(Description, WithoutNumberedCellsIsTheHeaderAlone) {
    HandMadeMatrix m;
    m.matrix().Settings.SystemRating = 12;
    m.matrix().Settings.SystemCode = 3;
    m.vertical(1, 1); // connectors carry -1
    // A node numbered 0 is left out too, although a CPU with a positive number is listed even
    // without ICE.
    m.node(4, 4, ntCPU, 0);
    EXPECT_EQ(descriptionLines(m), header(12, 3));
}

// CPU and data store are listed with or without ICE; the other four types need ICE to appear. The
// ICE line itself is left out when the type is 0.
TEST(Description, WhichNodesAreListedAndTheirLines) {
    struct Case {
        int32_t NodeType;
        int32_t IceType;
        Lines Entry; // empty: not listed
    };
    const std::vector<Case> cases = {
        {ntCPU,
         0,
         {EntryRule, "Nodo 1. Unidad Central de Proceso.", "Codigo de Seguridad:1", "", ""}},
        {ntCPU,
         17,
         {EntryRule, "Nodo 1. Unidad Central de Proceso.", "Codigo de Seguridad:1",
          "PAI: Black Probe", "", ""}},
        {ntSAN, 0, {}},
        {ntSPU, 0, {}},
        {ntSM, 0, {}},
        {ntIOP, 0, {}},
        {ntSAN,
         2,
         {EntryRule, "Nodo 1. Nodo de acceso al Sistema.", "Codigo de Seguridad:1",
          "PAI: White Barrier", "", ""}},
        {ntSPU,
         9,
         {EntryRule, "Nodo 1. Unidad de SubProceso.", "Codigo de Seguridad:1", "PAI: Gray Killer",
          "", ""}},
        {ntSM,
         16,
         {EntryRule, "Nodo 1. Modulo Esclavo.", "Codigo de Seguridad:1", "PAI: Black", "", ""}},
        {ntIOP,
         18,
         {EntryRule, "Nodo 1. Puerto de Entrada/Salida.", "Codigo de Seguridad:1",
          "PAI: Black Killer", "", ""}},
        {ntDS, 0, {EntryRule, "Nodo 1. Banco de Datos.", "Codigo de Seguridad:1", "", ""}},
    };
    for (const Case& c : cases) {
        // Names the failing case, since all of them share one assertion.
        SCOPED_TRACE(testing::Message() << "type " << c.NodeType << " ICE " << c.IceType);
        HandMadeMatrix m;
        m.node(6, 6, c.NodeType, 1).IceType = c.IceType;
        EXPECT_EQ(entries(m), c.Entry);
    }
}

// Value lines follow the slots that hold a value, not FileCount: slot 1 with 35 gives
// "Valor2=3500." though the count was not set. The count has its own line, which is missing when
// it was left unset.
TEST(Description, DataStoreListsEveryValueWhateverTheCount) {
    HandMadeMatrix m;
    TMatrixCell& values25 = m.node(0, 0, ntDS, 1);
    values25.FileValue[1] = 35;
    values25.FileValue[4] = 7;
    TMatrixCell& zero = m.node(0, 2, ntDS, 2);
    zero.FileSize[0] = 40; // a file with size but no value gives no line
    TMatrixCell& counted = m.node(0, 4, ntDS, 3);
    counted.FileCount = 6;
    counted.FileValue[5] = 12;
    EXPECT_EQ(entries(m),
              (Lines{EntryRule, "Nodo 1. Banco de Datos.", "Codigo de Seguridad:1", "Valor2=3500.",
                     "Valor5=700.", "", "", EntryRule, "Nodo 2. Banco de Datos.",
                     "Codigo de Seguridad:1", "", "", EntryRule, "Nodo 3. Banco de Datos.",
                     "Codigo de Seguridad:1", "Cantidad de Valores:6", "Valor6=1200.", "", ""}));
}

TEST(Description, EntriesFollowTheNumbersNotTheGrid) {
    HandMadeMatrix m;
    m.node(0, 0, ntCPU, 5);
    m.node(2, 2, ntCPU, 2);
    m.node(4, 4, ntCPU, 1);
    m.node(6, 6, ntSPU, 3); // without ICE: no entry
    // A number borne twice (a damaged file) lists both cells in grid order.
    m.node(0, 8, ntCPU, 7).SecurityCode = 2;
    m.node(8, 0, ntCPU, 7).SecurityCode = 3;
    // Joins the title and code lines of each entry. The code is what tells the two nodes numbered
    // 7 apart: 2 stands earlier in the grid than 3.
    Lines titles;
    const Lines lines = entries(m);
    // Adding 2 to i keeps both lookahead lines in range; subtracting from size() would wrap round
    // on a list shorter than two.
    for (size_t i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] == EntryRule)
            titles.push_back(lines[i + 1] + " " + lines[i + 2]);
    }
    EXPECT_EQ(titles, (Lines{"Nodo 1. Unidad Central de Proceso. Codigo de Seguridad:1",
                             "Nodo 2. Unidad Central de Proceso. Codigo de Seguridad:1",
                             "Nodo 5. Unidad Central de Proceso. Codigo de Seguridad:1",
                             "Nodo 7. Unidad Central de Proceso. Codigo de Seguridad:2",
                             "Nodo 7. Unidad Central de Proceso. Codigo de Seguridad:3"}));
}

TEST(Description, ALongMessageIsWrittenWhole) {
    HandMadeMatrix m;
    // 62 letters and one byte above ASCII make 63, so a cut at the end or a changed last byte
    // would show.
    const std::string message = std::string(62, 'a') + "\xE9";
    m.node(0, 0, ntCPU, 1).Message.assign(message);
    ASSERT_EQ(message.size(), 63u);
    EXPECT_EQ(entries(m), (Lines{EntryRule, "Nodo 1. Unidad Central de Proceso.",
                                 "Codigo de Seguridad:1", "Comentario: " + message, "", "", ""}));
}

// Printed to a terminal, a message could otherwise clear the screen or forge lines.
TEST(Description, ControlCharactersInAMessageShowAsQuestionMarks) {
    using namespace std::string_literals;
    // Each control byte becomes one question mark, so CR LF gives two. The s suffix keeps the zero
    // byte inside the third message; as a plain literal it would end after "a".
    struct {
        std::string message;
        std::string shown;
    } const cases[] = {
        {"\x1B[2J\x1B[Hborrado", "?[2J?[Hborrado"},
        {"dos\r\nlineas", "dos??lineas"},
        {"a\0b\tc\x7F\x1F"s, "a?b?c??"},
        {"\x80 \xA0\xE9~ ", "\x80 \xA0\xE9~ "}, // the code page's own characters stay
    };
    for (const auto& c : cases) {
        HandMadeMatrix m;
        m.node(0, 0, ntCPU, 1).Message.assign(c.message);
        // Index 3 is the comment line, after the rule, the title and the code.
        EXPECT_EQ(entries(m).at(3), "Comentario: " + c.shown) << c.shown;
    }
}

// Unknown node and ICE types are written with their raw number, below the known range as well as
// above it, so the entry still appears and shows what the cell holds.
TEST(Description, DamagedCellsGetAPlainSpanishWording) {
    HandMadeMatrix m;
    m.node(0, 0, ntSAN, 1).IceType = 4;
    TMatrixCell& connector = m.vertical(1, 0);
    // Connectors normally carry -1; a positive number together with ICE brings this one into the
    // list.
    connector.NodeNumber = 2;
    connector.IceType = 3;
    connector.Message.assign("Roto");
    m.node(2, 0, ntDS, 3).IceType = 25;
    m.node(4, 0, ntPending, 4); // no ICE: nothing to list
    m.node(6, 0, ntSM, 5).IceType = -1;
    EXPECT_EQ(entries(m),
              (Lines{EntryRule, "Nodo 1. Nodo de acceso al Sistema.", "Codigo de Seguridad:1",
                     "PAI: White Scramble", "", "",
                     // not the previous entry's sentence
                     EntryRule, "Nodo 2. Tipo de nodo desconocido (7).", "Codigo de Seguridad:0",
                     "Comentario: Roto", "", "PAI: White Probe", "", "", EntryRule,
                     "Nodo 3. Banco de Datos.", "Codigo de Seguridad:1", "PAI: desconocido (25)",
                     "", "", EntryRule, "Nodo 5. Modulo Esclavo.", "Codigo de Seguridad:1",
                     "PAI: desconocido (-1)", "", ""}));
}

} // namespace
} // namespace zelvorn
