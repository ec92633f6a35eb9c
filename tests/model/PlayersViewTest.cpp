/*
 * Checks what of a matrix and a run reaches the view given to the players. A hand-made 10 x 10
 * system is filled with values the view must drop, and two tables of cases are run against it. The
 * first table passes a bare reveal set and compares every cell record of the view. The second
 * reveals three cells, plays actions on a run, and then looks at the marks, runners, clock and
 * events that come through. Cells are named by index, row times 10 plus column, so row 4, column 6
 * is 46.
 */
#include "model/PlayersView.h"
#include "model/RunActions.h"
#include "HandMadeMatrix.h"
#include "RunPlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zelvorn {
namespace {

// A 10 x 10 system whose every secret the players' view must leave behind.
TMatrix secretSystem() {
    test::HandMadeMatrix made(10, 10);
    // The values after the two grid sizes are there to be lost: the first suite expects a view
    // whose settings hold the width and height and defaults for the rest.
    made.matrix().Settings = TSettings{10, 10, 7, scRed, 9, false, false};
    // This DS at index 46 has nearly every field filled, so a field copied by mistake shows up as
    // an unequal cell. Of all this only type and number may pass, and the code when codes are
    // shown.
    TMatrixCell& ds = made.node(4, 6, ntDS, 3);
    ds.ParentType = ntSPU;
    ds.BackDir = dirLeft;
    ds.IceType = 9;
    ds.IceRating = 11;
    ds.SecurityCode = scRed;
    ds.SecurityRating = 8;
    ds.FileCount = 1;
    ds.Message.assign("payroll");
    // The last argument, 25, comes back in the run cases as a worth of 2500 once the file is
    // copied.
    test::HandMadeMatrix::file(ds, 1, "Ledger", 40, 25);
    // A connector with a code of its own: even with codes shown, the view must give it the default
    // blue.
    made.horizontal(4, 5).SecurityCode = scOrange;
    made.node(4, 4, ntSPU, 2).IceType = 3;
    // Index 78. A pending cell counts as nothing to show, even when it is revealed.
    made.matrix().cell(7, 8).NodeType = ntPending;
    made.node(9, 9, ntCPU, 4).SecurityCode = 7; // only a damaged file brings it
    // A record past the grid's last row, which no reveal may reach.
    made.matrix().CellList[150].NodeType = ntSPU;
    // With ten columns, index 150 would be row 15, while the last row is 9. The case that reveals
    // 150 expects neither a cell nor a box from it.
    made.matrix().CellList[150].NodeNumber = 5;
    // Set away from the default so that a cursor carried over into the view would be noticed.
    made.matrix().Cursor = {3, 4, 34};
    // Returned by value, so a caller such as runSystem can change its matrix without touching
    // another test's.
    return made.matrix();
}

// Builds the expected cell from type, number and code and leaves the other fields at their
// defaults, so comparing whole cells also proves that nothing else leaked. The default blue is
// what a node shows while its code is withheld.
TMatrixCell shownCell(int32_t type, int32_t number = 0, int32_t code = scBlue) {
    TMatrixCell cell;
    cell.NodeType = type;
    cell.NodeNumber = number;
    cell.SecurityCode = code;
    return cell;
}

// One row of the first table: the cells revealed, whether codes are shown, and the view that must
// result.
struct VisibilityCase {
    std::string Name;
    std::vector<int> Revealed;
    bool ShowCodes = false;
    std::map<int, TMatrixCell> Shown; // every other cell empty
    // Order is first row, last row, first column, last column: cells 45 and 46 give {4, 4, 5, 6}.
    TCellRange Box;
};

// The box when nothing shows: each first lies past its last, so the range holds no cell. The 10 is
// the grid size, so this value fits only a grid of 10 x 10.
const TCellRange NoBox{10, -1, 10, -1};

class PlayersViewCases : public testing::TestWithParam<VisibilityCase> {};

TEST_P(PlayersViewCases, ShowOnlyWhatThePlayersMaySee) {
    const VisibilityCase& c = GetParam();
    TRevealSet revealed;
    for (const int index : c.Revealed)
        revealed.setRevealed(index, true);
    // Each case builds the system anew, so no case depends on the one before.
    const TPlayersView view = playersView(secretSystem(), revealed, {c.ShowCodes});

    TSettings gridOnly;
    gridOnly.GridWidth = 10;
    gridOnly.GridHeight = 10;
    EXPECT_EQ(view.Shown.Settings, gridOnly);
    EXPECT_EQ(view.Shown.Cursor, TCellCursor{});
    // Runs over every record, not just the 100 cells of the grid, because the record at 150 has to
    // come out empty too.
    for (int index = 0; index < CellCount; ++index) {
        // An index missing from the map means the cell must equal a default one, so a row lists
        // only what is visible.
        const auto expected = c.Shown.find(index);
        EXPECT_EQ(view.Shown.CellList[index],
                  expected == c.Shown.end() ? TMatrixCell{} : expected->second)
            << "cell " << index;
    }
    EXPECT_EQ(view.Revealed, c.Box);
}

// Revealed indexes that show nothing, such as 0, 78 and 150, must not widen the box either. Cells
// 44 and 99 span rows 4 to 9 and columns 4 to 9, although all between them is hidden.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayersViewCases,
    testing::Values(
        VisibilityCase{"NodeWithoutItsCode", {46}, false, {{46, shownCell(ntDS, 3)}}, {4, 4, 6, 6}},
        VisibilityCase{
            "NodeWithItsCode", {46}, true, {{46, shownCell(ntDS, 3, scRed)}}, {4, 4, 6, 6}},
        VisibilityCase{"ConnectorKeepsItsTypeAlone",
                       {45},
                       true,
                       {{45, shownCell(ntHorzConnector)}},
                       {4, 4, 5, 5}},
        VisibilityCase{"HiddenNeighbourStaysEmpty",
                       {45, 46},
                       false,
                       {{45, shownCell(ntHorzConnector)}, {46, shownCell(ntDS, 3)}},
                       {4, 4, 5, 6}},
        VisibilityCase{"EmptyAndPendingCellsShowNothing", {0, 78}, true, {}, NoBox},
        VisibilityCase{
            "DamagedCodeShownAsItIs", {99}, true, {{99, shownCell(ntCPU, 4, 7)}}, {9, 9, 9, 9}},
        VisibilityCase{"BoxSpansCornersApart",
                       {44, 99},
                       false,
                       {{44, shownCell(ntSPU, 2)}, {99, shownCell(ntCPU, 4)}},
                       {4, 9, 4, 9}},
        VisibilityCase{"NothingPastTheGrid", {150}, true, {}, NoBox},
        VisibilityCase{"NothingRevealed", {}, true, {}, NoBox}),
    [](const testing::TestParamInfo<VisibilityCase>& info) { return info.param.Name; });

// The run on the same system: the SPU at 44 and the DS at 46 revealed, the
// CPU at 99 hidden; the DS has a second file, which the runners erase.
struct RunCase {
    std::string Name;
    // Called after the three cells are revealed; it may act on the run or set its fields directly.
    std::function<void(TRun&, const TMatrix&)> Play;
    bool ShowCodes = false;
    // Checks particular to the row, made after those that hold for every row.
    std::function<void(const TPlayersView&)> Expect;
};

// A fixed time handed to each action, so the runs do not depend on the system clock.
constexpr TWallTime Now = 1799999999;
constexpr int Spu = 44, Ds = 46, Cpu = 99;

TMatrix runSystem() {
    TMatrix matrix = secretSystem();
    // Added to this copy alone. File 1 is there to be copied and file 2 to be erased.
    test::HandMadeMatrix::file(matrix.CellList[Ds], 2, "Blackmail", 3, 90);
    return matrix;
}

// GoogleTest finds this by argument type and prints the row's name in messages instead of the
// bytes of the struct.
void PrintTo(const RunCase& row, std::ostream* out) {
    *out << row.Name;
}

class PlayersRunCases : public testing::TestWithParam<RunCase> {};

// Whatever the game master recorded, the players' view holds nothing of ICE
// kinds and ratings, security ratings, notes, erased files or the game
// master's lines, nor anything of a hidden node.
TEST_P(PlayersRunCases, ShowOnlyWhatThePlayersMaySee) {
    const TMatrix matrix = runSystem();
    TRun run;
    // The last value is the runner's cell; -1 means standing on no node.
    run.Runners = {{"Kira", "K", 0xD62728, -1}, {"Dex", "D", 0x2CA02C, -1}};
    // Applied before the row plays, so a row can count on these cells being revealed and can hide
    // or reveal others itself.
    revealCells(run, {Spu, 45, Ds}, true).apply(run);
    GetParam().Play(run, matrix);
    // The second option asks for the events. With it left out, as in the last test here, the view
    // has none.
    const TPlayersView view = playersView(matrix, run, {GetParam().ShowCodes, true});
    for (const TRunEvent& event : view.Events) {
        EXPECT_NE(event.Kind, TRunEventKind::Note);
        EXPECT_NE(event.Kind, TRunEventKind::LogLine);
        // Only a crossed threshold may carry text, since its name is meant for the table; a note
        // or a log line would show up here.
        EXPECT_TRUE(event.Text.empty() || event.Kind == TRunEventKind::ThresholdCrossed);
        EXPECT_EQ(event.Node.SecurityRating, 0);
        EXPECT_EQ(event.Node.IceType, 0);
        EXPECT_EQ(event.Node.IceRating, 0);
        EXPECT_EQ(event.FilesErased, (std::array<bool, FilesPerCell>{}));
        EXPECT_NE(event.Cell, Cpu);
    }
    EXPECT_EQ(view.Shown.CellList[Cpu], TMatrixCell{});
    GetParam().Expect(view);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayersRunCases,
    testing::Values(
        RunCase{"MarksOnRevealedNodesOnly",
                [](TRun& run, const TMatrix& m) {
                    // Three marks on the revealed SPU and one on the hidden CPU make four events
                    // in the run, of which the view may hold three.
                    for (const TNodeMark mark :
                         {TNodeMark::Visited, TNodeMark::BrokenIn, TNodeMark::Crashed})
                        test::act(run, toggleMark(run, m, Spu, mark, Now));
                    test::act(run, toggleMark(run, m, Cpu, TNodeMark::Crashed, Now));
                },
                false,
                [](const TPlayersView& view) {
                    TShownMarks marks;
                    marks.Visited = marks.BrokenIn = marks.Crashed = true;
                    // Comparing the whole map also proves that the CPU has no entry.
                    EXPECT_EQ(view.Marks, (std::map<int, TShownMarks>{{Spu, marks}}));
                    EXPECT_EQ(view.Events.size(), 3u);
                }},
        RunCase{"IceBeatenWithoutKindOrRating",
                [](TRun& run, const TMatrix& m) {
                    test::act(run, toggleMark(run, m, Ds, TNodeMark::IceDefeated, Now));
                },
                false,
                [](const TPlayersView& view) {
                    ASSERT_EQ(view.Marks.count(Ds), 1u);
                    EXPECT_TRUE(view.Marks.at(Ds).IceBeaten);
                    ASSERT_EQ(view.Events.size(), 1u);
                    // Codes are not shown in this row, so the red DS appears as blue, and its
                    // ratings and ICE kind as 0.
                    EXPECT_EQ(view.Events[0].Node, (TEventNode{ntDS, 3, scBlue, 0, 0, 0}));
                }},
        RunCase{
            "CopiedFilesNamedErasedOnesNot",
            [](TRun& run, const TMatrix& m) {
                // The arrays count from file 1 at index 0: this copies file 1 and erases file 2.
                // Each call gives the full marks wanted, not additions, so the next one takes the
                // erasure back and keeps the copy.
                test::act(run, takeFiles(run, m, Ds, {true}, {false, true}, Now));
                test::act(run, takeFiles(run, m, Ds, {true}, {false, false}, Now));
            },
            false,
            [](const TPlayersView& view) {
                ASSERT_EQ(view.Marks.count(Ds), 1u);
                EXPECT_EQ(view.Marks.at(Ds).Copied, (std::vector<TShownFile>{{1, "Ledger", 2500}}));
                // Both events have file 1 among the copied, so both stay in the view, without the
                // erasure.
                ASSERT_EQ(view.Events.size(), 2u);
                EXPECT_EQ(view.Events[0].CopiedWorth, 2500);
            }},
        RunCase{"ErasingAloneIsNotShown",
                [](TRun& run, const TMatrix& m) {
                    test::act(run, takeFiles(run, m, Ds, {}, {false, true}, Now));
                },
                false,
                [](const TPlayersView& view) {
                    // With no file copied, neither a mark nor an event may hint that something was
                    // done to the DS.
                    EXPECT_TRUE(view.Marks.empty());
                    EXPECT_TRUE(view.Events.empty());
                }},
        RunCase{"RunnersOnHiddenNodesStandNowhere",
                [](TRun& run, const TMatrix& m) {
                    test::act(run, moveRunnerHere(run, m, Spu, Now));
                    // Moves act for the current runner, so this makes the second runner the one
                    // who goes to the CPU.
                    run.CurrentRunner = 1;
                    test::act(run, moveRunnerHere(run, m, Cpu, Now));
                    // Moving onto a node reveals it, so the CPU has to be hidden again for the
                    // runner to stand on a hidden node.
                    revealCells(run, {Cpu}, false).apply(run);
                },
                false,
                [](const TPlayersView& view) {
                    EXPECT_EQ(view.Runners,
                              (std::vector<TShownRunner>{{"Kira", "K", 0xD62728, Spu},
                                                         {"Dex", "D", 0x2CA02C, -1}}));
                    // The move to the SPU stays; the move to the CPU is dropped with its cell.
                    EXPECT_EQ(view.Events.size(), 1u);
                }},
        RunCase{"ClockAndRoundHiddenUnlessShown",
                [](TRun& run, const TMatrix& m) {
                    // The fourth raise crosses a threshold, so the run logs seven events in all:
                    // four raises, the crossing, the round and the visit. Only the visit may show,
                    // with round 0.
                    for (int step = 0; step < 4; ++step)
                        test::act(run, raiseAlert(run, Now));
                    test::act(run, nextRound(run, Now));
                    test::act(run, toggleMark(run, m, Spu, TNodeMark::Visited, Now));
                },
                false,
                [](const TPlayersView& view) {
                    EXPECT_FALSE(view.Clock.has_value());
                    ASSERT_EQ(view.Events.size(), 1u);
                    EXPECT_EQ(view.Events[0].Round, 0);
                }},
        RunCase{"ClockAndRoundWhileShown",
                [](TRun& run, const TMatrix& m) {
                    run.Clock.ShownToPlayers = true;
                    for (int step = 0; step < 4; ++step)
                        test::act(run, raiseAlert(run, Now));
                    // Brings the alert from 4 back to 3, so that the current value and the peak
                    // differ below.
                    test::act(run, lowerAlert(run, Now));
                    test::act(run, nextRound(run, Now));
                    test::act(run, toggleMark(run, m, Spu, TNodeMark::Visited, Now));
                },
                false,
                [](const TPlayersView& view) {
                    ASSERT_TRUE(view.Clock.has_value());
                    EXPECT_EQ(view.Clock->Alert, 3);
                    EXPECT_EQ(view.Clock->Peak, 4);
                    EXPECT_EQ(view.Clock->Round, 2);
                    ASSERT_EQ(view.Events.size(), 8u) << "4 raised, 1 crossed, lowered, round";
                    // Raises take places 0 to 3; the crossing follows the raise that caused it.
                    EXPECT_EQ(view.Events[4].Text, "Suspicious");
                    EXPECT_EQ(view.Events.back().Round, 2);
                }},
        RunCase{"NotesAndTheGameMastersLinesNever",
                [](TRun& run, const TMatrix& m) {
                    test::act(run, setNote(run, m, Spu, "trap on the way back", Now));
                    test::act(run, addLogLine(run, "the SM is a decoy", Now));
                },
                false,
                [](const TPlayersView& view) {
                    // A state that holds only a note gives no entry at all, so the players cannot
                    // tell that one exists.
                    EXPECT_TRUE(view.Marks.empty());
                    EXPECT_TRUE(view.Events.empty());
                }},
        RunCase{"CodesInEventsOnlyWhenShown",
                [](TRun& run, const TMatrix& m) {
                    test::act(run, toggleMark(run, m, Ds, TNodeMark::BrokenIn, Now));
                },
                true,
                [](const TPlayersView& view) {
                    ASSERT_EQ(view.Events.size(), 1u);
                    // Showing codes adds the code alone; ratings and ICE kind stay 0.
                    EXPECT_EQ(view.Events[0].Node, (TEventNode{ntDS, 3, scRed, 0, 0, 0}));
                }}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.Name; });

// The pictures leave the events out.
TEST(PlayersRun, PicturesCarryNoEvents) {
    const TMatrix matrix = runSystem();
    TRun run;
    // Visiting also reveals the node, so its mark shows without a separate reveal.
    test::act(run, toggleMark(run, matrix, Spu, TNodeMark::Visited, Now));
    EXPECT_TRUE(playersView(matrix, run, {}).Events.empty());
    EXPECT_EQ(playersView(matrix, run, {}).Marks.size(), 1u);
}

} // namespace
} // namespace zelvorn
