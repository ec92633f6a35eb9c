#include "model/ShapeEdits.h"
#include "SystemPicture.h"
#include "model/SystemLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zelvorn {
namespace {

using Picture = std::vector<std::string>;
using Command = std::function<TShapeEdit(const TMatrix&, int32_t, int32_t)>;

const Command AddNode = addNode;
const Command Connect = [](const TMatrix& matrix, int32_t row, int32_t col) {
    return connectNode(matrix, row, col);
};
const Command Delete = deleteCell;
const Command DeleteBranch = deleteBranch;
const Command Renumber = [](const TMatrix& matrix, int32_t, int32_t) {
    return renumberNodes(matrix);
};

struct EditCase {
    const char* name;
    Picture before;
    Command command;
    int32_t row, col;
    Picture after; // the same as before when refused
    // Written {} in the table where the edit goes through, which stands for None.
    TShapeRefusal refusal;
    // The order counts: S1 joined to P3 below and P2 on its right gives 3, 2. Adding a node or
    // deleting a connector leaves this empty, as does a refusal.
    std::vector<int32_t> numbers; // joined or removed
};

class ShapeEditCases : public testing::TestWithParam<EditCase> {};

// Each edit leaves exactly the cells drawn, and reverting it gives back the
// system it started from, record for record.
TEST_P(ShapeEditCases, LeavesTheCellsDrawnAndRevertsExactly) {
    const EditCase& c = GetParam();
    const TMatrix before = test::systemFromPicture(c.before);
    // Only describes the edit; before stays as drawn and serves as the reference for the revert
    // below.
    const TShapeEdit edit = c.command(before, c.row, c.col);
    EXPECT_EQ(edit.Refusal, c.refusal);
    EXPECT_EQ(edit.Numbers, c.numbers);
    // A refused edit must carry no changes, and an accepted one must carry some, so an edit
    // without effect has to be reported as a refusal.
    EXPECT_EQ(edit.changes(), c.refusal == TShapeRefusal::None);
    // Strictly rising indexes mean that no cell is listed twice, so the result of applying or
    // reverting does not hang on the order. Starting at 1 also keeps an empty list out of the
    // loop.
    for (size_t i = 1; i < edit.Changes.size(); ++i)
        EXPECT_LT(edit.Changes[i - 1].Index, edit.Changes[i].Index);

    TMatrix edited = before;
    applyChanges(edited, edit.Changes);
    // The expected drawing is parsed and drawn again, so spacing in the table's strings makes no
    // difference.
    EXPECT_EQ(test::pictureOf(edited), test::pictureOf(test::systemFromPicture(c.after)));
    revertChanges(edited, edit.Changes);
    // Compares whole records, so a field that the picture does not show must come back as well.
    EXPECT_TRUE(edited.CellList == before.CellList);
}

// A side branch, and a loop through P2 and P5 that reaches P3 either way.
const Picture Branches = {
    "S1 . . . .", //
    "|  . . . .", //
    "P2 - P3 - D4",
    "|  . | . .", //
    "M5 . P6 - I7",
};
// Taking out P2 leaves P3 and D6 reachable through P4 and P5. Taking out P5 leaves D6 reachable
// through P3, but M7 hangs on P5 alone and goes with it, giving 5, 7.
const Picture Loop = {
    "S1 - P2 - P3", //
    "|  . .  . |",  //
    "P4 - P5 - D6", //
    ".  . |  . .",  //
    ".  . M7 . .",  //
};

// Rows and columns count connectors and gaps too, so P2 in "S1 - P2" is at column 2 and its
// connector at column 1. Nodes are joined only across a single empty cell between them. Deleting a
// branch takes the node and whatever loses its way to the SAN by that, while deleting a node takes
// only the node and the connectors that link it to another.
INSTANTIATE_TEST_SUITE_P(
    Commands, ShapeEditCases,
    testing::Values(
        EditCase{"AddBetweenLeftAndRight", {"S1 . P2"}, AddNode, 0, 1, {"S1 - P2"}, {}, {}},
        EditCase{"AddBetweenAboveAndBelow",
                 {"S1 .", ".  .", "P2 ."},
                 AddNode,
                 1,
                 0,
                 {"S1 .", "| .", "P2 ."},
                 {},
                 {}},
        // Left and right win over above and below.
        EditCase{"AddBetweenBothWays",
                 {". S1 .", "P2 . P3", ". P4 ."},
                 AddNode,
                 1,
                 1,
                 {". S1 .", "P2 - P3", ". P4 ."},
                 {},
                 {}},
        // The gap in the numbers stays; the new node comes after the highest.
        EditCase{"AddSpu", {"S1 - P7 . ."}, AddNode, 0, 4, {"S1 - P7 . P8"}, {}, {}},
        EditCase{
            "AddOnANode", {"S1 - P2"}, AddNode, 0, 2, {"S1 - P2"}, TShapeRefusal::CellNotEmpty, {}},
        EditCase{"AddOnAConnector",
                 {"S1 - P2"},
                 AddNode,
                 0,
                 1,
                 {"S1 - P2"},
                 TShapeRefusal::CellNotEmpty,
                 {}},
        EditCase{"AddOutsideTheGrid",
                 {"S1 . ."},
                 AddNode,
                 0,
                 3,
                 {"S1 . ."},
                 TShapeRefusal::OutsideGrid,
                 {}},
        EditCase{"ConnectEveryWay",
                 {"S1 . P2", ".  . .", "P3 . ."},
                 Connect,
                 0,
                 0,
                 {"S1 - P2", "| . .", "P3 . ."},
                 {},
                 {3, 2}},
        // Joined already, or nothing two cells away: nothing to join.
        EditCase{"ConnectJoinedAlready",
                 {"S1 - P2 . ."},
                 Connect,
                 0,
                 2,
                 {"S1 - P2 . ."},
                 TShapeRefusal::NothingToJoin,
                 {}},
        EditCase{"ConnectAcrossACell",
                 {"S1 - P2 - P3", ". . . . .", "P4 . . . ."},
                 Connect,
                 0,
                 4,
                 {"S1 - P2 - P3", ". . . . .", "P4 . . . ."},
                 TShapeRefusal::NothingToJoin,
                 {}},
        EditCase{"ConnectAConnector",
                 {"S1 - P2"},
                 Connect,
                 0,
                 1,
                 {"S1 - P2"},
                 TShapeRefusal::NotANode,
                 {}},
        EditCase{"DeleteNodeWithItsLinks",
                 {"S1 - P2 - D3", ". . | . .", ". . M4 . ."},
                 Delete,
                 0,
                 2,
                 {"S1 . . . D3", ". . . . .", ". . M4 . ."},
                 {},
                 {2}},
        // A connector beside the node that links it to nothing is no link of it.
        EditCase{"DeleteKeepsAConnectorLeadingNowhere",
                 {"S1 - P2 - ."},
                 Delete,
                 0,
                 2,
                 {"S1 . . - ."},
                 {},
                 {2}},
        EditCase{"DeleteConnector", {"S1 - P2"}, Delete, 0, 1, {"S1 . P2"}, {}, {}},
        EditCase{"DeleteEmpty",
                 {"S1 . P2"},
                 Delete,
                 0,
                 1,
                 {"S1 . P2"},
                 TShapeRefusal::NothingToDelete,
                 {}},
        EditCase{"BranchWithSideBranches",
                 Branches,
                 DeleteBranch,
                 2,
                 2,
                 {"S1 . . . .", "| . . . .", "P2 . . . .", "| . . . .", "M5 . . . ."},
                 {},
                 {3, 4, 6, 7}},
        EditCase{"BranchOfALeaf",
                 Branches,
                 DeleteBranch,
                 4,
                 0,
                 {"S1 . . . .", "| . . . .", "P2 - P3 - D4", ". . | . .", ". . P6 - I7"},
                 {},
                 {5}},
        // P3 and D6 are reached the other way round the loop, so only P2 goes.
        EditCase{"BranchThatReconnects",
                 Loop,
                 DeleteBranch,
                 0,
                 2,
                 {"S1 . . . P3", "| . . . |", "P4 - P5 - D6", ". . | . .", ". . M7 . ."},
                 {},
                 {2}},
        EditCase{"BranchInALoopWithATail",
                 Loop,
                 DeleteBranch,
                 2,
                 2,
                 {"S1 - P2 - P3", "| . . . |", "P4 . . . D6", ". . . . .", ". . . . ."},
                 {},
                 {5, 7}},
        EditCase{"BranchOfTheSan", Loop, DeleteBranch, 0, 0, Loop, TShapeRefusal::StartingSan, {}},
        EditCase{"BranchOfAConnector", Loop, DeleteBranch, 0, 1, Loop, TShapeRefusal::NotANode, {}},
        // Nothing reaches an island but itself.
        EditCase{"BranchOfAnIsland",
                 {"S1 - P2 . P3 - P4"},
                 DeleteBranch,
                 0,
                 4,
                 {"S1 - P2 . . . P4"},
                 {},
                 {3}},
        EditCase{"RenumberBreadthFirstThenTheRest",
                 {"S1 - P5 - D9", "| . . . .", "P7 . M3 . ."},
                 Renumber,
                 0,
                 0,
                 {"S1 - P3 - D4", "| . . . .", "P2 . M5 . ."},
                 {},
                 {}},
        EditCase{"RenumberWithoutASan",
                 {"P4 - D8", ". . .", "M2 . I2"},
                 Renumber,
                 0,
                 0,
                 {"P1 - D2", ". . .", "M3 . I4"},
                 {},
                 {}},
        EditCase{"RenumberInOrder",
                 {"S1 - P2 . M3"},
                 Renumber,
                 0,
                 0,
                 {"S1 - P2 . M3"},
                 TShapeRefusal::AlreadyInOrder,
                 {}}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// A new SPU has the system's code and rating and nothing else but its number
// and the way back towards the SAN, with the type of the node it points at.
TEST(AddNode, NewSpuHasTheSystemsCodeAndRating) {
    TMatrix matrix = test::systemFromPicture({"S1 - P2 - .", ".  . .  . |", ".  . .  . P3"});
    matrix.Settings.SystemCode = scOrange;
    matrix.Settings.SystemRating = 9;
    setTrueBackDirs(matrix);
    const TShapeEdit edit = addNode(matrix, 0, 4);
    EXPECT_EQ(edit.NodeType, ntSPU);
    EXPECT_EQ(edit.Number, 4);
    TMatrixCell expected;
    expected.NodeType = ntSPU;
    expected.NodeNumber = 4;
    expected.SecurityCode = scOrange;
    expected.SecurityRating = 9;
    expected.BackDir = dirLeft;
    expected.ParentType = ntSPU;
    ASSERT_EQ(edit.Changes.size(), 2u); // the new SPU, and P3 that now hangs on it
    EXPECT_EQ(edit.Changes[0].After, expected);
    EXPECT_EQ(edit.Changes[1].Index, matrix.indexOf(2, 4));
    EXPECT_EQ(edit.Changes[1].After.BackDir, dirUp);
}

// Each node's BackDir as a word: its number and ^ > v < for up, right, down
// and left, o for none; in the order of the numbers.
std::string backDirs(const TMatrix& matrix) {
    std::map<int32_t, char> byNumber;
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index) {
        const TMatrixCell& cell = matrix.CellList[index];
        if (isNode(cell.NodeType))
            byNumber[cell.NodeNumber] = "o^>v<"[cell.BackDir];
    }
    std::string words;
    for (const auto& [number, arrow] : byNumber)
        words += (words.empty() ? "" : " ") + std::to_string(number) + arrow;
    return words;
}

struct DirectionCase {
    const char* name;
    Picture before;
    Command command;
    int32_t row, col;
    std::string directions; // after the edit
};

class BackDirCases : public testing::TestWithParam<DirectionCase> {};

// An edit leaves every node pointing one link nearer the SAN numbered 1 along
// a shortest chain (ties in the order down, left, up, right), or nowhere
// without a chain, with ParentType the type of the node pointed at; and it
// changes no node whose way back stays.
TEST_P(BackDirCases, EveryNodePointsAlongItsShortestWayBack) {
    const DirectionCase& c = GetParam();
    TMatrix matrix = test::systemFromPicture(c.before);
    setTrueBackDirs(matrix);
    const TShapeEdit edit = c.command(matrix, c.row, c.col);
    ASSERT_TRUE(edit.changes());
    TMatrix edited = matrix;
    applyChanges(edited, edit.Changes);
    EXPECT_EQ(backDirs(edited), c.directions);
    TMatrix again = edited;
    EXPECT_TRUE(setTrueBackDirs(again).empty()) << "an edit left a direction untrue";
    for (const TCellChange& change : edit.Changes) {
        const TMatrixCell& cell = change.After;
        if (!isNode(cell.NodeType) || cell.BackDir == dirNone)
            continue;
        const TLinkStep& step = *std::find_if(
            LinkSteps.begin(), LinkSteps.end(),
            [&](const TLinkStep& s) { return s.Direction == cell.BackDir; });
        const int32_t row = change.Index / edited.GridWidth() + 2 * step.Rows;
        const int32_t col = change.Index % edited.GridWidth() + 2 * step.Columns;
        EXPECT_EQ(cell.ParentType, edited.cell(row, col).NodeType) << "cell " << change.Index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, BackDirCases,
    testing::Values(
        // The new node joins P3 and P4 to the SAN; they point at it.
        DirectionCase{"AddNodeJoinsALoosePart",
                      {"S1 - P2 - .  - P3", ".  . .  . |  . .", ".  . .  . P4 . ."},
                      AddNode,
                      0,
                      4,
                      "1o 2< 3< 4^ 5<"},
        // Without a link the SAN reaches there is no way back.
        DirectionCase{"AddNodeOnAnIsland",
                      {"S1 - P2 . .", ".  . .  . .", ".  . .  . P3"},
                      AddNode,
                      0,
                      4,
                      "1o 2< 3o 4o"},
        // P3 now hangs on D6 round the loop; D6 keeps left over up.
        DirectionCase{"DeleteTheWayBack", Loop, Delete, 0, 3, "1o 2< 3v 4^ 5< 6< 7^"},
        DirectionCase{"DeleteTheSan", {"S1 - P2 - P3"}, Delete, 0, 0, "2o 3o"},
        DirectionCase{"DeleteBranchLeavesTheRestAsItWas",
                      Loop,
                      DeleteBranch,
                      2,
                      2,
                      "1o 2< 3< 4^ 6^"},
        // P5 is two links from the SAN above and to the right: up comes first
        // in the link rule, though the walk from the SAN meets it from the right.
        DirectionCase{"ConnectMakesATie",
                      {". . P2 - S1", ". . |  . |", ". . P5 . P3"},
                      Connect,
                      2,
                      2,
                      "1o 2> 3^ 5^"},
        DirectionCase{"ConnectAnIsland", {"S1 - P2 . P3 - P4"}, Connect, 0, 2, "1o 2< 3< 4<"},
        DirectionCase{"RenumberKeepsTheWays",
                      {"S1 - P5 - D9", "|  . .  . .", "P7 . M3 . ."},
                      Renumber,
                      0,
                      0,
                      "1o 2^ 3< 4< 5o"}),
    [](const testing::TestParamInfo<DirectionCase>& info) { return std::string(info.param.name); });

// Connect's candidates: what joins something to the SAN first, then what
// does not (a loop, or two parts apart from it), each in the link rule's order.
TEST(ConnectCandidates, ThoseThatJoinToTheSanComeFirst) {
    using Found = std::vector<std::pair<TDirection, int32_t>>; // direction and number
    auto found = [](const TMatrix& matrix, int32_t row, int32_t col) {
        Found list;
        for (const TConnectCandidate& c : connectCandidates(matrix, row, col)) {
            EXPECT_EQ(matrix.CellList[c.Node].NodeNumber, c.Number);
            EXPECT_EQ(matrix.CellList[c.Node].NodeType, c.NodeType);
            list.emplace_back(c.Direction, c.Number);
        }
        return list;
    };
    // P5 is linked to nothing; only P2 is linked to the SAN.
    const TMatrix apart = test::systemFromPicture({
        "S1 - P2 . .",  //
        ".  . .  . .",  //
        "P3 . P5 . P4", //
        ".  . .  . .",  //
        ".  . P6 . .",  //
    });
    EXPECT_EQ(found(apart, 2, 2),
              (Found{{dirUp, 2}, {dirDown, 6}, {dirLeft, 3}, {dirRight, 4}}));
    // P2 is linked; P4 is too (a loop), P5 is not.
    const TMatrix linked = test::systemFromPicture({"S1 - P2 . P5", "|  . .  . .", "P3 - P4 . ."});
    EXPECT_EQ(found(linked, 0, 2), (Found{{dirRight, 5}, {dirDown, 4}}));
    EXPECT_TRUE(connectCandidates(linked, 0, 1).empty()); // a connector
    EXPECT_TRUE(connectCandidates(linked, 0, 0).empty()); // joined already
}

TEST(ConnectNode, TowardOneDirectionJoinsThatNodeAlone) {
    const TMatrix matrix = test::systemFromPicture({"S1 - P2 . P5", "|  . .  . .", "P3 - P4 . ."});
    TShapeEdit edit = connectNode(matrix, 0, 2, dirDown);
    EXPECT_EQ(edit.Numbers, std::vector<int32_t>{4});
    TMatrix edited = matrix;
    applyChanges(edited, edit.Changes);
    EXPECT_EQ(test::pictureOf(edited),
              (Picture{"S1 - P2 . P5", "| . | . .", "P3 - P4 . ."}));
    EXPECT_EQ(connectNode(matrix, 0, 2, dirUp).Refusal, TShapeRefusal::NothingToJoin);
}

// A new node takes the highest number plus one, and 32767 is the last that may be given: 32766
// still leaves room for one node, 32767 for none.
TEST(AddNode, RefusesWhenNoNumberIsLeft) {
    TMatrix matrix = test::systemFromPicture({"S1 - P2 . ."});
    matrix.cell(0, 2).NodeNumber = 32767;
    EXPECT_EQ(addNode(matrix, 0, 4).Refusal, TShapeRefusal::NoNumberLeft);
    matrix.cell(0, 2).NodeNumber = 32766;
    EXPECT_EQ(addNode(matrix, 0, 4).Number, 32767);
}

// Renumbering changes the numbers alone.
TEST(RenumberNodes, KeepsEveryOtherField) {
    TMatrix matrix = test::systemFromPicture({"S1 - D5"});
    TMatrixCell& ds = matrix.cell(0, 2);
    ds.BackDir = dirLeft;
    ds.FileCount = 1;
    ds.FileValue[0] = 15;
    ds.IceType = 4;
    ds.Message.assign("vault");
    const TShapeEdit edit = renumberNodes(matrix);
    // S1 already has number 1, so only D5 changes and the list leaves out the cell that stays the
    // same.
    ASSERT_EQ(edit.Changes.size(), 1u);
    // The edit has not been applied, so ds still holds number 5 and the fields set above; only the
    // number is replaced by hand.
    TMatrixCell expected = ds;
    expected.NodeNumber = 2;
    EXPECT_EQ(edit.Changes[0].After, expected);
}

} // namespace
} // namespace zelvorn
