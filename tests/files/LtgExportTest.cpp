/*
 * Checks the text that ltgText() makes from a matrix: a [Matrix] section, then one section for
 * each node number in use, with lines for type, files, links, message and ICE as far as they
 * apply. The tests build grids by hand and compare either the whole text or the lines that
 * sectionLines() cuts out of it. They also check what comes back beside the bytes: warnings about
 * damaged cells and the numbers of nodes whose texts had characters blanked. Many of the grids are
 * irregular on purpose, with gaps, repeated numbers or cells past the edge.
 */
#include "HandMadeMatrix.h"
#include "QStringPrinter.h"

#include "files/LtgExport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zelvorn {
namespace {

using test::HandMadeMatrix;

// Fits only systems whose highest node number is 3, since that number is what Nodes= shows.
const std::string MatrixSectionOf3 =
    "[Matrix]\r\nDescription=Zelvorn beta2\r\nNodes=3\r\nEntry=1\r\n";

// SAN 1 above SPU 2, DS 3 to the right of the SPU.
HandMadeMatrix threeNodeSystem() {
    HandMadeMatrix m;
    // Nodes stand two cells apart with a connector between them, and the export halves column and
    // row: row 2, column 14 is written as "7 1".
    TMatrixCell& san = m.node(2, 14, ntSAN, 1);
    san.IceType = 1;
    san.IceRating = 7;
    m.vertical(3, 14);
    // Left as node() makes it, which the expected text shows to be Green with rating 5 and without
    // message or ICE.
    m.node(4, 14, ntSPU, 2);
    m.horizontal(4, 15);
    TMatrixCell& ds = m.node(4, 16, ntDS, 3);
    ds.FileCount = 2;
    // Size comes before value, and the value counts hundreds: 30 and 15 are written as
    // Filename1/30/1500.
    HandMadeMatrix::file(ds, 1, "Filename1", 30, 15);
    HandMadeMatrix::file(ds, 2, "Filename2", 50, 25);
    ds.Message.assign("Payroll archive");
    ds.IceType = 10;
    ds.IceRating = 9;
    return m;
}

// The lines of one section, without its header, split at CR LF.
std::vector<std::string> sectionLines(const std::string& text, const std::string& section) {
    std::vector<std::string> lines;
    size_t pos = text.find("[" + section + "]\r\n");
    // A missing section gives an empty list. Tests that index the result with at() then fail with
    // an exception instead of reading past its end.
    if (pos == std::string::npos)
        return lines;
    pos = text.find("\r\n", pos) + 2;
    // Only a bracket at the start of a line ends the section; one inside a line is kept as text.
    // The loop relies on every line ending in CR LF, since otherwise the search for the end would
    // find no position.
    while (pos < text.size() && text[pos] != '[') {
        const size_t end = text.find("\r\n", pos);
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

using Damages = std::vector<TLtgDamage>;

// Splits the result into bytes and warnings. The list of blanked nodes is dropped here, so the
// test about it calls ltgText() directly.
std::string exportCollecting(const TMatrix& matrix, Damages& warnings) {
    TLtgText text = ltgText(matrix);
    warnings = std::move(text.Damaged);
    return text.Bytes;
}

// Fixes the order of the lines as Type, Files, Links, Mesg, ICEType. Lines for which a node has
// nothing are left out, and the blank written after each file stays even at the end of the line.
TEST(LtgText, WritesTheThreeNodeSystemByteForByte) {
    Damages warnings;
    EXPECT_EQ(exportCollecting(threeNodeSystem(), warnings),
              MatrixSectionOf3 + "[Node1]\r\n"
                                 "Type=SAN Green-5 7 1\r\n"
                                 "Links=2\r\n"
                                 "ICEType=White Access-7\r\n"
                                 "[Node2]\r\n"
                                 "Type=SPU Green-5 7 2\r\n"
                                 "Links=1/3\r\n"
                                 "[Node3]\r\n"
                                 "Type=DS Green-5 8 2\r\n"
                                 "Files=Filename1/30/1500 Filename2/50/2500 \r\n"
                                 "Links=2\r\n"
                                 "Mesg=Payroll archive\r\n"
                                 "ICEType=Gray Tar Baby-9\r\n");
    EXPECT_TRUE(warnings.empty());
}

TEST(LtgText, EmptyGridGivesOnlyTheMatrixSection) {
    HandMadeMatrix m;
    m.vertical(3, 3); // connectors are numbered -1 and count for nothing
    // Entry=1 is written even though there is no node 1.
    EXPECT_EQ(ltgText(m).Bytes, "[Matrix]\r\nDescription=Zelvorn beta2\r\nNodes=0\r\nEntry=1\r\n");
}

TEST(LtgText, NumberingGapsGetNoSectionAndNoLink) {
    HandMadeMatrix m;
    m.node(0, 0, ntSAN, 1);
    m.horizontal(0, 1); // node 2 stood at (0, 2) and was emptied
    m.node(6, 6, ntCPU, 4);
    const std::string text = ltgText(m).Bytes;
    // Nodes= gives the highest number in use, 4, not the count of nodes, which is 2.
    EXPECT_NE(text.find("Nodes=4\r\n"), std::string::npos);
    // The connector at (0, 1) leads to an empty cell, so Links= is written with nothing after it.
    // The header of node 4 must follow directly, without sections for 2 and 3.
    EXPECT_NE(text.find("[Node1]\r\nType=SAN Green-5 0 0\r\nLinks=\r\n[Node4]\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("[Node2]"), std::string::npos);
    EXPECT_EQ(text.find("[Node3]"), std::string::npos);
}

TEST(LtgText, FilesListOnlyValuedFilesOfADataStore) {
    HandMadeMatrix m;
    TMatrixCell& ds = m.node(0, 0, ntDS, 1);
    HandMadeMatrix::file(ds, 1, "First", 10, 5);
    HandMadeMatrix::file(ds, 2, "Worthless", 20, 0);
    HandMadeMatrix::file(ds, 3, "Third", 30, 7);
    HandMadeMatrix::file(ds, 4, "Negative", 40, -3);
    // Files 1 and 3 have a value above 0 and are written; file 2 with 0 and file 4 with -3 are
    // not. Going by this count would lose the third file.
    ds.FileCount = 1; // the count is not what decides
    TMatrixCell& poor = m.node(0, 4, ntDS, 2);
    // A data store without a single valued file gets no Files line at all, rather than an empty
    // one.
    HandMadeMatrix::file(poor, 1, "Nothing", 10, 0);
    poor.FileCount = 1;
    TMatrixCell& spu = m.node(0, 8, ntSPU, 3); // only a DS shows files
    HandMadeMatrix::file(spu, 1, "Stray", 10, 9);

    const std::string text = ltgText(m).Bytes;
    EXPECT_EQ(sectionLines(text, "Node1"),
              (std::vector<std::string>{"Type=DS Green-5 0 0", "Files=First/10/500 Third/30/700 ",
                                        "Links="}));
    EXPECT_EQ(sectionLines(text, "Node2"),
              (std::vector<std::string>{"Type=DS Green-5 2 0", "Links="}));
    EXPECT_EQ(sectionLines(text, "Node3"),
              (std::vector<std::string>{"Type=SPU Green-5 4 0", "Links="}));
}

TEST(LtgText, LinksGoDownLeftUpRightThroughMatchingConnectors) {
    HandMadeMatrix m;
    m.node(4, 4, ntSPU, 5);
    m.vertical(5, 4);
    m.node(6, 4, ntDS, 3); // down
    m.horizontal(4, 3);
    m.node(4, 2, ntSM, 1); // left
    m.vertical(3, 4);
    m.node(2, 4, ntSAN, 4); // up
    m.horizontal(4, 5);
    m.node(4, 6, ntIOP, 2); // right
    // The numbers are dealt out so that the order cannot come from sorting: 3 is down, 1 left, 4
    // up and 2 right. An SPU has no Files line, so Links is the second line.
    EXPECT_EQ(sectionLines(ltgText(m).Bytes, "Node5")[1], "Links=3/1/4/2");

    m.matrix().cell(6, 4).NodeNumber = 0;        // an unnumbered node is left out
    m.vertical(3, 4).NodeType = ntHorzConnector; // a connector across the way joins nothing
    m.matrix().cell(4, 6).NodeType = ntPending;  // a pending cell is no node
    // Down has lost its number, up its connector and right its type, which leaves only node 1 on
    // the left.
    EXPECT_EQ(sectionLines(ltgText(m).Bytes, "Node5")[1], "Links=1");
}

TEST(LtgText, NodesOnTheBorderLinkNothingOutward) {
    // The cells just past an edge are, in the row-major list, the other end of the
    // neighbouring row or records past the grid; put linkable cells there.
    HandMadeMatrix m(10, 10);
    // In a grid 10 wide, (2, 0) is record 20. The record before it, 19, is the connector at (1,
    // 9), and 18 is node 2, so plain index arithmetic would link them.
    m.node(2, 0, ntSPU, 1);
    m.horizontal(1, 9);
    m.node(1, 8, ntSM, 2); // "left" of (2, 0) if rows wrapped
    // The same at the right edge: (4, 9) is record 49, followed by the connector at 50 and node 4
    // at 51.
    m.node(4, 9, ntSPU, 3);
    m.horizontal(5, 0);
    m.node(5, 1, ntSM, 4); // "right" of (4, 9) if rows wrapped
    m.node(9, 6, ntSPU, 5);
    TCellList& list = m.matrix().CellList;
    // Rows 10 and 11 lie past the grid but still within the list, so their cells are filled
    // through the list itself.
    list[m.matrix().indexOf(10, 6)].NodeType = ntVertConnector; // "below" the last row
    list[m.matrix().indexOf(11, 6)].NodeType = ntSM;
    list[m.matrix().indexOf(11, 6)].NodeNumber = 9;
    // Checks the top edge: the cell above would have index 2 - 10 = -8, before the start of the
    // list.
    m.node(0, 2, ntSAN, 7);

    const std::string text = ltgText(m).Bytes;
    for (const char* section : {"Node1", "Node3", "Node5", "Node7"})
        EXPECT_EQ(sectionLines(text, section).at(1), "Links=") << section;
    // The cell past the last row bears number 9; had it counted, the highest number would be 9
    // instead of 7.
    EXPECT_NE(text.find("Nodes=7\r\n"), std::string::npos) << "records past the grid do not count";
}

TEST(LtgText, DamagedCellsWarnAndTheExportGoesOn) {
    struct Case {
        const char* Name;
        int32_t NodeType;
        int32_t SecurityCode;
        int32_t IceType;
        Damages Warnings;
        const char* TypeLine;
        const char* IceLine;
    };
    // In the expected warnings below, these codes are paired with 2, the number of the damaged
    // node.
    const auto code1 = TLtgWarning::InvalidExportCode1;
    const auto code2 = TLtgWarning::InvalidExportCode2;
    // A type that is no node's gives the first warning and leaves the type name out. A security
    // code out of range gives the second and leaves out the blank and the colour, hence "DS-5".
    // With both, the type is reported first. An unknown ICE number gives no warning and is written
    // out as a number.
    const std::vector<Case> cases = {
        {"numbered connector", ntVertConnector, scRed, 0, {{code1, 2}}, "Type= Red-5 2 1", nullptr},
        {"numbered pending cell",
         ntPending,
         scBlue,
         3,
         {{code1, 2}},
         "Type= Blue-5 2 1",
         "ICEType=White Probe-8"},
        {"code above Red", ntDS, 5, 0, {{code2, 2}}, "Type=DS-5 2 1", nullptr},
        {"negative code", ntSM, -1, 0, {{code2, 2}}, "Type=SM-5 2 1", nullptr},
        {"both", ntEmpty, 4, 0, {{code1, 2}, {code2, 2}}, "Type=-5 2 1", nullptr},
        {"ICE above 18",
         ntIOP,
         scGreen,
         19,
         {},
         "Type=IOP Green-5 2 1",
         "ICEType=Unknown ICE 19-8"},
        {"negative ICE",
         ntCPU,
         scOrange,
         -2,
         {},
         "Type=CPU Orange-5 2 1",
         "ICEType=Unknown ICE -2-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HandMadeMatrix m;
        m.node(0, 4, ntSAN, 1);
        TMatrixCell& damaged = m.node(2, 4, c.NodeType, 2);
        damaged.SecurityCode = c.SecurityCode;
        damaged.IceType = c.IceType;
        // Set in all cases, but it shows only where the ICE type is not 0; with type 0 no ICEType
        // line is expected.
        damaged.IceRating = 8;
        damaged.Message.assign("still here");
        m.vertical(1, 4);
        m.node(2, 8, ntCPU, 3);

        Damages warnings;
        const std::string text = exportCollecting(m, warnings);
        EXPECT_EQ(warnings, c.Warnings);
        // The rest of the section must survive the damage: the link up to the SAN through the
        // connector at (1, 4), and the message.
        std::vector<std::string> expected = {c.TypeLine, "Links=1", "Mesg=still here"};
        if (c.IceLine)
            expected.push_back(c.IceLine);
        EXPECT_EQ(sectionLines(text, "Node2"), expected);
        // Node 3 is written after the damaged one and touches no connector, so its section has
        // just Type and Links.
        EXPECT_EQ(sectionLines(text, "Node3").size(), 2u) << "the export went on";
    }
    EXPECT_STREQ(ltgWarningText(code1), "Invalid Export Code 1");
    EXPECT_STREQ(ltgWarningText(code2), "Invalid Export Code 2");
}

TEST(LtgText, ANumberBorneTwiceMergesIntoOneSection) {
    HandMadeMatrix m;
    TMatrixCell& first = m.node(0, 0, ntDS, 2);
    HandMadeMatrix::file(first, 1, "Old", 10, 4);
    // A byte outside ASCII has to come out as this same single byte, not converted to another
    // encoding.
    first.Message.assign("N\xF3mina");
    m.node(0, 20, ntSAN, 1);
    // Stands further down the grid than the data store with the same number, and the cell met
    // later wins wherever both supply a key.
    TMatrixCell& second = m.node(6, 6, ntSPU, 2);
    second.SecurityCode = scRed;
    second.IceType = 18;
    second.IceRating = 11;
    m.node(8, 0, ntCPU, 3);

    // The second cell's keys replace the first's where they stand; its ICEType is new
    // and goes last; the first cell's Files and Mesg stay.
    EXPECT_EQ(sectionLines(ltgText(m).Bytes, "Node2"),
              (std::vector<std::string>{"Type=SPU Red-5 3 3", "Files=Old/10/400 ",
                                        "Links=", "Mesg=N\xF3mina", "ICEType=Black Killer-11"}));
    const std::string text = ltgText(m).Bytes;
    // Sections follow the node numbers, not the grid: number 2 at (0, 0) is met before number 1 at
    // (0, 20), yet [Node1] comes first.
    EXPECT_LT(text.find("[Node1]"), text.find("[Node2]"));
    EXPECT_LT(text.find("[Node2]"), text.find("[Node3]"));
    // The first and last match being the same means that the header was written only once.
    EXPECT_EQ(text.find("[Node2]"), text.rfind("[Node2]"));
}

// A shared or bit-rotted file can put line breaks into a text; copied as they
// stand they would forge keys and sections ("Entry=7", "[Matrix]").
TEST(LtgText, LineBreaksAndNulInTextsBecomeBlanksAndTheNodesAreNamed) {
    using namespace std::string_literals;
    HandMadeMatrix m = threeNodeSystem();
    TMatrixCell& san = m.matrix().cell(2, 14);
    // The s suffix keeps the whole literal; as a plain C string it would end at the NUL and leave
    // only "a".
    san.Message.assign("a\0b"s);
    TMatrixCell& spu = m.matrix().cell(4, 14);
    HandMadeMatrix::file(spu, 1, "not\nwritten", 10, 4); // an SPU's files are not exported
    TMatrixCell& ds = m.matrix().cell(4, 16);
    ds.Message.assign("Payroll\r\n[Matrix]\r\nEntry=7\n");
    // This array counts from 0, while file() counts from 1, so index 1 is the second file.
    ds.FileName[1].assign("File\rname2");
    HandMadeMatrix::file(ds, 3, "no\nvalue", 10, 0); // a file without value is not either

    const TLtgText text = ltgText(m);
    // Node 3 appears once although two of its texts were blanked. Node 2 is absent because its
    // broken file name is never written.
    EXPECT_EQ(text.BlankedNodes, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(sectionLines(text.Bytes, "Node1").at(2), "Mesg=a b");
    // Each character is replaced by one blank, so a CR LF pair leaves two. The bracket now stands
    // inside a line and no longer begins a section.
    EXPECT_EQ(sectionLines(text.Bytes, "Node3"),
              (std::vector<std::string>{
                  "Type=DS Green-5 8 2", "Files=Filename1/30/1500 File name2/50/2500 ", "Links=2",
                  "Mesg=Payroll  [Matrix]  Entry=7 ", "ICEType=Gray Tar Baby-9"}));
    EXPECT_EQ(text.Bytes.find('\0'), std::string::npos);
    // The words may stay within the message; only at the start of a line would they be read as a
    // key.
    EXPECT_EQ(text.Bytes.find("\r\nEntry=7"), std::string::npos);

    EXPECT_TRUE(ltgText(threeNodeSystem()).BlankedNodes.empty());
    // One number takes "node", several take "nodes" and are joined by commas.
    EXPECT_EQ(blankedNodesText({3}),
              "Line breaks and NUL characters were written as blanks in the texts of node 3.");
    EXPECT_EQ(blankedNodesText({1, 3, 12}), "Line breaks and NUL characters were written as "
                                            "blanks in the texts of nodes 1, 3, 12.");
}

} // namespace
} // namespace zelvorn
