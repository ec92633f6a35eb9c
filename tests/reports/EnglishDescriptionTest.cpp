/*
 * Checks the matrix description text in English and, through it, in Spanish. Hand-made matrices
 * pin exact English lines, while the sample files are read from disk and described in both
 * languages. To compare those two texts, every line goes through an ordered list of regex rules
 * that turns it into a language-neutral fact, and the facts must agree line by line. The ICE
 * ratings have no Spanish counterpart, so they are checked against the matrix cells, and the
 * Spanish text is compared with stored files.
 */
#include "HandMadeMatrix.h"

#include "files/MatrixFile.h"
#include "model/Windows1252.h"
#include "reports/Description.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace zelvorn {
namespace {

using test::HandMadeMatrix;
using Lines = std::vector<std::string>;

// Base names without extension: readSample adds ".mat" to them, and the Spanish test finds its
// stored text as "descriptions/<name>.es.txt". A new entry therefore needs both files in the test
// data directory.
const char* const Samples[] = {"generated-10x10-seed7", "generated-20x10-seed11",
                               "generated-30x30-seed3", "damaged-texts-and-codes"};

// A failed read is recorded here with the reader's error text, but the null pointer is still
// returned, because EXPECT does not stop the test. Callers have to ASSERT the result before they
// dereference it.
std::unique_ptr<TMatrix> readSample(const std::string& name) {
    MatrixFileReader reader;
    auto matrix = reader.read(QString::fromStdString(ZELVORN_TEST_DATA_DIR "/" + name + ".mat"));
    EXPECT_TRUE(matrix) << name << ": " << reader.errorString().toStdString();
    return matrix;
}

Lines english(const TMatrix& matrix) {
    return descriptionLines(matrix, TDescriptionLanguage::English);
}

TEST(EnglishDescription, DescribesTheTwoNodeSystem) {
    HandMadeMatrix m;
    m.matrix().Settings.SystemRating = 4;
    m.matrix().Settings.SystemCode = 1;
    TMatrixCell& san = m.node(2, 14, ntSAN, 1);
    san.Message.assign("Acceso restringido");
    // This is the only ICE in the system, so its rating 6 has to show up twice: in the header as a
    // single "ICE Rating: 6" and on the node's own ICE line.
    san.IceType = 1;
    san.IceRating = 6;
    m.vertical(3, 14);
    TMatrixCell& ds = m.node(4, 14, ntDS, 2);
    ds.SecurityCode = scOrange;
    ds.FileCount = 2;
    // File values are held in hundreds: 5 is told as 500 and 8 as 800.
    ds.FileValue[0] = 5;
    ds.FileValue[1] = 8;
    EXPECT_EQ(english(m), (Lines{"MATRIX SYSTEM DESCRIPTION",
                                 std::string(70, '-'),
                                 "",
                                 "System Rating: 4",
                                 "System Security Code: Green",
                                 "ICE Rating: 6",
                                 "",
                                 "",
                                 std::string(31, '-'),
                                 "Node 1. System Access Node.",
                                 "Security Code: Green",
                                 "Comment: Acceso restringido",
                                 "",
                                 "ICE: White Access, rating 6",
                                 "",
                                 "",
                                 std::string(31, '-'),
                                 "Node 2. Datastore.",
                                 "Security Code: Orange",
                                 "Data Files: 2",
                                 "Value of File 1: 500",
                                 "Value of File 2: 800",
                                 "",
                                 ""}));
}

// Where the Spanish text has its placeholder, the English one tells the ratings
// of the ICE it lists, and only of that ICE.
TEST(EnglishDescription, TellsTheRangeOfTheListedIceRatings) {
    struct Case {
        const char* Name;
        // The first number is the ICE type, where 0 means no ICE, and the second is the rating. A
        // pair such as {0, 11} gives a CPU a rating that must not count, since it has no ICE to
        // list.
        std::vector<std::pair<int32_t, int32_t>> IceAndRatings; // one CPU each
        int32_t UnlistedSanRating;                              // an SAN without ICE
        std::string Line;
    } const cases[] = {
        {"no ICE", {{0, 0}, {0, 0}}, 9, "ICE Ratings: no ICE in the system"},
        {"one rating", {{3, 5}, {0, 11}, {7, 5}}, 9, "ICE Rating: 5"},
        {"a range", {{3, 12}, {17, 4}, {0, 13}, {1, 7}}, 2, "ICE Ratings: 4 to 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HandMadeMatrix m;
        // IceType stays unset here, so this rating must not reach the header. In the range case
        // the SAN's 2 lies below the listed 4 and the ICE-less CPU's 13 above the listed 12, so
        // counting either one by mistake would change "4 to 12".
        m.node(0, 0, ntSAN, 1).IceRating = static_cast<int8_t>(c.UnlistedSanRating);
        int number = 2;
        for (const auto& [ice, rating] : c.IceAndRatings) {
            // Numbering goes on from the SAN's 1, which puts the CPUs on rows 4, 6, 8 and so on,
            // with a free row between neighbours.
            TMatrixCell& cpu = m.node(2 * number, 0, ntCPU, number);
            cpu.IceType = ice;
            cpu.IceRating = static_cast<int8_t>(rating);
            ++number;
        }
        // Index 5 is the ICE line: title, dashes, blank line, system rating and security code come
        // before it. Using at() makes a text that is too short throw instead of reading past the
        // end.
        EXPECT_EQ(english(m).at(5), c.Line);
    }
}

// --- Line by line, the two languages state the same facts. ---

using FactOf = std::function<std::string(const std::smatch&)>;
// One way to read a line: if Pattern matches the whole line, Fact builds the neutral wording from
// its captures. The fact strings must be spelled alike in both rule lists, or equal lines would
// compare as different.
struct Rule {
    std::regex Pattern;
    FactOf Fact;
};

// Keeps the first capture as it stands, for values that both languages write the same way: "System
// Rating: 4" and "Nivel del Sistema: 4" both become "system rating 4". The prefix is captured by
// copy because the returned function outlives this call.
FactOf text(std::string prefix) {
    return [prefix](const std::smatch& m) { return prefix + m[1].str(); };
}

// Ignores the captures, for lines whose mere presence is compared. The ICE header needs this, as
// its Spanish form holds no value to compare with.
FactOf constant(std::string fact) {
    return [fact](const std::smatch&) { return fact; };
}

// What a line says, with each language's words for types and codes read back
// into numbers; a line that no rule reads says so and cannot match the other.
std::string factOf(const std::string& line, const std::vector<Rule>& rules) {
    std::smatch match;
    for (const Rule& rule : rules) {
        // The first matching rule wins, so a narrow pattern has to stand before a wider one that
        // would also accept its lines. regex_match needs the whole line to fit, so extra words at
        // either end leave a line unread.
        if (std::regex_match(line, match, rule.Pattern))
            return rule.Fact(match);
    }
    return "unread line: " + line;
}

// Reads a node heading with the number in capture 1 and the type's words in capture 2. "Node 2.
// Datastore." and "Nodo 2. Banco de Datos." both become "node 2 4". An unknown type already
// carries its number, which is used directly; words found in neither way are kept behind a "?", so
// that the failure message shows them.
FactOf numbered(std::string prefix, const std::map<std::string, std::string>& words,
                const std::regex& unknown) {
    return [prefix, words, unknown](const std::smatch& m) {
        std::smatch number;
        // The words need a named string because the match results in number point into it; a
        // temporary would be gone before number[1] is read.
        const std::string said = m[2].str();
        if (std::regex_match(said, number, unknown))
            return prefix + m[1].str() + " " + number[1].str();
        const auto word = words.find(said);
        return prefix + m[1].str() + " " + (word == words.end() ? "?" + said : word->second);
    };
}

// English names the colour where Spanish prints the number, so "Orange" is turned back into "2". A
// code without a colour is printed as a number in English too and passes through unchanged, as
// does a word missing from the table, which then differs from the Spanish number.
FactOf code(std::string prefix) {
    // Being static, the table can be used in the lambda without a capture and is still there when
    // the returned function runs later.
    static const std::map<std::string, std::string> Colours = {
        {"Blue", "0"}, {"Green", "1"}, {"Orange", "2"}, {"Red", "3"}};
    return [prefix](const std::smatch& m) {
        const auto colour = Colours.find(m[1].str());
        return prefix + (colour == Colours.end() ? m[1].str() : colour->second);
    };
}

// The rules are built once, as compiling regexes is slow, and the returned reference stays valid
// for the whole program. The rule for unknown ICE has to precede the general "PAI: (.*)", which
// would otherwise swallow it. The text is Windows-1252, hence \xF3 for the accented o; the literal
// is split after it because the following "d" is a hex digit and would be read as part of the
// escape.
const std::vector<Rule>& spanishRules() {
    static const std::vector<Rule> rules = {
        {std::regex("DESCRIPCION DEL SISTEMA DE MATRIZ"), constant("title")},
        {std::regex("-*"),
         [](const std::smatch& m) { return "rule " + std::to_string(m.length()); }},
        {std::regex("Nivel del Sistema: (-?\\d+)"), text("system rating ")},
        {std::regex("C\xF3"
                    "digo de Seguridad del Sistema: (-?\\d+)"),
         text("system code ")},
        {std::regex("Nivel de los PAI: \\?{16}"), constant("ICE ratings")},
        {std::regex("Nodo (\\d+)\\. (.*)\\."),
         numbered("node ",
                  {{"Nodo de acceso al Sistema", "1"},
                   {"Unidad de SubProceso", "2"},
                   {"Unidad Central de Proceso", "3"},
                   {"Banco de Datos", "4"},
                   {"Modulo Esclavo", "5"},
                   {"Puerto de Entrada/Salida", "6"}},
                  std::regex("Tipo de nodo desconocido \\((-?\\d+)\\)"))},
        {std::regex("Codigo de Seguridad:(-?\\d+)"), text("code ")},
        {std::regex("Comentario: (.*)"), text("comment ")},
        {std::regex("PAI: desconocido \\((-?\\d+)\\)"), text("ICE code ")},
        {std::regex("PAI: (.*)"), text("ICE ")},
        {std::regex("Cantidad de Valores:(-?\\d+)"), text("files ")},
        {std::regex("Valor(\\d)=(-?\\d+)\\."),
         [](const std::smatch& m) { return "value " + m[1].str() + " " + m[2].str(); }},
    };
    return rules;
}

// Yields the same facts as the Spanish rules, and again unknown ICE comes before named ICE. The
// rating at the end of an ICE line is matched but left out of the fact, since the Spanish line has
// none. "ICE Ratings?" accepts both the singular and the plural header. The dash rule also matches
// an empty line, as "rule 0", so blank lines and the lengths of the rulers are compared as well.
const std::vector<Rule>& englishRules() {
    static const std::vector<Rule> rules = {
        {std::regex("MATRIX SYSTEM DESCRIPTION"), constant("title")},
        {std::regex("-*"),
         [](const std::smatch& m) { return "rule " + std::to_string(m.length()); }},
        {std::regex("System Rating: (-?\\d+)"), text("system rating ")},
        {std::regex("System Security Code: (\\w+|-?\\d+)"), code("system code ")},
        {std::regex("ICE Ratings?: .*"), constant("ICE ratings")},
        {std::regex("Node (\\d+)\\. (.*)\\."),
         numbered("node ",
                  {{"System Access Node", "1"},
                   {"Sub-Processor Unit", "2"},
                   {"Central Processing Unit", "3"},
                   {"Datastore", "4"},
                   {"Slave Module", "5"},
                   {"Input/Output Port", "6"}},
                  std::regex("Unknown node type \\((-?\\d+)\\)"))},
        {std::regex("Security Code: (\\w+|-?\\d+)"), code("code ")},
        {std::regex("Comment: (.*)"), text("comment ")},
        {std::regex("ICE: unknown \\((-?\\d+)\\), rating -?\\d+"), text("ICE code ")},
        {std::regex("ICE: (.*), rating -?\\d+"), text("ICE ")},
        {std::regex("Data Files: (-?\\d+)"), text("files ")},
        {std::regex("Value of File (\\d): (-?\\d+)"),
         [](const std::smatch& m) { return "value " + m[1].str() + " " + m[2].str(); }},
    };
    return rules;
}

TEST(EnglishDescription, StatesTheSpanishFactsLineForLineOnTheSamples) {
    for (const char* sample : Samples) {
        SCOPED_TRACE(sample);
        const auto matrix = readSample(sample);
        ASSERT_TRUE(matrix);
        // Spanish is the default when no language is passed.
        const Lines spanish = descriptionLines(*matrix);
        const Lines english = descriptionLines(*matrix, TDescriptionLanguage::English);
        // The loop indexes both texts with one counter, so a difference in length has to end the
        // test here.
        ASSERT_EQ(english.size(), spanish.size());
        for (size_t i = 0; i < spanish.size(); ++i) {
            const std::string fact = factOf(spanish[i], spanishRules());
            EXPECT_EQ(factOf(english[i], englishRules()), fact) << "line " << i + 1;
            // Two unread lines with the same text would compare as equal above. This second check
            // makes a line that no rule covers fail even then.
            EXPECT_EQ(fact.rfind("unread", 0), std::string::npos) << fact;
        }
    }
}

// The ratings the English text adds: each ICE line's is its node's, and the
// header spans exactly those.
TEST(EnglishDescription, IceRatingsAreTheNodesOwnOnTheSamples) {
    const std::regex nodeLine("Node (\\d+)\\. .*");
    const std::regex iceLine("ICE: .*, rating (-?\\d+)");
    for (const char* sample : Samples) {
        SCOPED_TRACE(sample);
        const auto matrix = readSample(sample);
        ASSERT_TRUE(matrix);
        // A multimap, so that cells sharing a node number all keep their ratings; a plain map
        // would keep only the first one.
        std::multimap<int32_t, int32_t> ratingsByNumber;
        for (int32_t row = 0; row < matrix->Settings.GridHeight; ++row) {
            for (int32_t col = 0; col < matrix->Settings.GridWidth; ++col) {
                const TMatrixCell& cell = matrix->cell(row, col);
                if (cell.NodeNumber > 0 && cell.IceType != 0)
                    ratingsByNumber.emplace(cell.NodeNumber, cell.IceRating);
            }
        }
        std::vector<int32_t> listed;
        // Holds the number from the latest node heading, since an ICE line does not name its node.
        // It starts at 0, which is no key in the map, so an ICE line ahead of every heading would
        // fail.
        int32_t number = 0;
        std::smatch m;
        for (const std::string& line : english(*matrix)) {
            if (std::regex_match(line, m, nodeLine))
                number = std::stoi(m[1].str());
            if (!std::regex_match(line, m, iceLine))
                continue;
            const int32_t rating = std::stoi(m[1].str());
            const auto [first, last] = ratingsByNumber.equal_range(number);
            // A number shared by several cells has several candidate ratings, and matching one of
            // them is enough.
            EXPECT_TRUE(std::any_of(first, last, [&](const auto& r) { return r.second == rating; }))
                << "node " << number << " rating " << rating;
            listed.push_back(rating);
        }
        std::string expected = "ICE Ratings: no ICE in the system";
        if (!listed.empty()) {
            // With no ICE listed the iterators would point at the end and could not be
            // dereferenced, which is why this sits behind the empty check. Equal ends give the
            // singular form with one number.
            const auto [low, high] = std::minmax_element(listed.begin(), listed.end());
            expected = *low == *high ? "ICE Rating: " + std::to_string(*low)
                                     : "ICE Ratings: " + std::to_string(*low) + " to " +
                                           std::to_string(*high);
        }
        EXPECT_EQ(english(*matrix).at(5), expected);
    }
}

// The Spanish description stays exactly what the program always wrote: these
// files were written by the tool before the description had a second language.
TEST(SpanishDescription, IsByteForByteTheOneOfBeforeOnTheSamples) {
    for (const char* sample : Samples) {
        SCOPED_TRACE(sample);
        const auto matrix = readSample(sample);
        ASSERT_TRUE(matrix);
        QFile kept(QStringLiteral(ZELVORN_TEST_DATA_DIR "/descriptions/%1.es.txt").arg(sample));
        // Opened without the Text flag, so line endings are compared exactly as they are stored.
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        QByteArray written;
        // The lines are Windows-1252 and the stored files UTF-8, so each line is converted before
        // comparing. A newline follows every line, the last one included.
        for (const std::string& line : descriptionLines(*matrix))
            written += fromWindows1252(line).toUtf8() + '\n';
        EXPECT_EQ(written.toStdString(), kept.readAll().toStdString());
    }
}

} // namespace
} // namespace zelvorn
