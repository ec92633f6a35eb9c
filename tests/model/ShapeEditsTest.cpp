/*
 * Runs the editing commands on small systems drawn as text and checks the edits they return. A
 * command leaves the system it is given alone and answers with a refusal, the node numbers
 * concerned and a list of cell changes; applyChanges then carries these out and revertChanges
 * takes them back. The table puts every command through that same round, and the tests after it
 * look at what a picture comparison leaves open: the full record of a new node, the upper limit of
 * the numbers and the fields renumbering must keep.
 */
#include "model/ShapeEdits.h"
#include "SystemPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zelvorn {
namespace {

using Picture = std::vector<std::string>;
using Command = std::function<TShapeEdit(const TMatrix&, int32_t, int32_t)>;

// Wrapping the functions in one type lets a table row name its command, whatever the function's
// own parameters are.
const Command AddNode = addNode;
const Command Connect = connectNode;
const Command Delete = deleteCell;
const Command DeleteBranch = deleteBranch;
// Works on the whole system, so the row and column of its cases are ignored. Linked nodes are
// numbered outwards from the SAN, the link down before the link right: with P5 right of S1, P7
// below it and D9 beyond P5, P7 becomes 2, P5 3 and D9 4. The unlinked M3 follows with 5.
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
// and the way back towards the SAN, through the linked neighbour nearest it.
TEST(AddNode, NewSpuPointsBackAlongTheNearestLink) {
    // The empty cell at (0, 4) already has connectors on its left, on its right and below, leading
    // to P2, P3 and P4, so a node placed there is linked at once.
    TMatrix matrix = test::systemFromPicture({
        "S1 - P2 - .  - P3", //
        ".  . .  . |  . .",  //
        ".  . .  . P4 . .",  //
    });
    matrix.Settings.SystemCode = scOrange;
    matrix.Settings.SystemRating = 9;
    // P3 and P4 are linked to nothing the SAN reaches; P2 is.
    const TShapeEdit edit = addNode(matrix, 0, 4);
    // The connectors are in place already, so the new node's cell is the only one to change.
    ASSERT_EQ(edit.Changes.size(), 1u);
    EXPECT_EQ(edit.NodeType, ntSPU);
    EXPECT_EQ(edit.Number, 5);
    // Starts from a default cell, so any further field the command filled in would make the
    // comparison fail.
    TMatrixCell expected;
    expected.NodeType = ntSPU;
    expected.NodeNumber = 5;
    expected.SecurityCode = scOrange;
    expected.SecurityRating = 9;
    expected.BackDir = dirLeft;
    EXPECT_EQ(edit.Changes[0].After, expected);

    // With no neighbour the SAN reaches, the first link in link order.
    matrix.cell(0, 1) = TMatrixCell{};
    // Clearing (0, 1) cuts P2 off as well. All three links now lead to nodes the SAN does not
    // reach, and the one below comes first.
    EXPECT_EQ(addNode(matrix, 0, 4).Changes.at(0).After.BackDir, dirDown);
    // Without a link, no way back.
    EXPECT_EQ(addNode(matrix, 2, 0).Changes.at(0).After.BackDir, dirNone);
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
