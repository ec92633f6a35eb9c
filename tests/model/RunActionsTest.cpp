/*
 * Checks the actions on a run, their refusals, the totals and the rule for texts. An action reads
 * the run and the matrix and gives either a refusal or a change; the run stays as it is until that
 * change is applied, and reverting the change brings the earlier run back. One table drives the
 * actions that succeed and another those refused, both starting from the same two runners. The
 * single tests after them cover sequences: editing the system under a run, several thresholds at
 * once, and counting.
 */
#include "model/RunActions.h"
#include "RunPlay.h"
#include "model/RunTotals.h"
#include "model/Utf8Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zelvorn {
namespace {

constexpr TWallTime Now = 1799999999;

// The vault, and cells of it that are no node.
struct System : test::RunVault {
    // Cell 1 lies between the SAN and the SPU in the top row; 55 holds nothing.
    static constexpr int Connector = 1, Empty = 55;
    const TMatrix& matrix() const { return *this; }
};

// The first runner is the current one and both stand on no node. Round 3 is set so that an event
// with a default round would not pass.
TRun runWithKira() {
    TRun run;
    run.Runners = {{"Kira", "K", 0xFF0000, -1}, {"Dex", "D", 0x00FF00, -1}};
    run.Round = 3;
    return run;
}

// Builds the marks from file numbers, which begin at 1: {1, 3} sets places 0 and 2. Numbers must
// lie between 1 and FilesPerCell, because the index is not checked.
std::array<bool, FilesPerCell> files(std::initializer_list<int> numbers) {
    std::array<bool, FilesPerCell> marked{};
    for (const int number : numbers)
        marked[size_t(number - 1)] = true;
    return marked;
}

// One action that must succeed: the run it meets, the action, the run it leaves and the events it
// logs.
struct ActionCase {
    const char* Name;
    std::function<void(TRun&)> Before; // the run the action meets
    // Takes the run as const: it only works out the change, and the test applies it.
    std::function<TRunAction(const TRun&, const TMatrix&)> Action;
    std::function<void(const TRun&)> ExpectAfter;
    // The kinds in the order logged; empty for a change that logs nothing.
    std::vector<TRunEventKind> Logged;
};

void PrintTo(const ActionCase& row, std::ostream* out) {
    *out << row.Name;
}

class RunActions : public testing::TestWithParam<ActionCase> {};

// Each action logs what it did, naming the current runner, the round, the time
// and the node as it was; reverting gives back the very run it met, and
// applying again the same run as the first time.
TEST_P(RunActions, LogTheirEventAndTakeItBack) {
    const System system;
    TRun run = runWithKira();
    GetParam().Before(run);
    // Copied before the action is worked out, to compare with the run after reverting.
    const TRun met = run;

    const TRunAction change = GetParam().Action(run, system.matrix());
    // Has to stop the test here, since a refusal holds no change to apply.
    ASSERT_TRUE(change.ok()) << int(change.why());
    change->apply(run);
    GetParam().ExpectAfter(run);
    // A change that clears the log leaves none of the old events, so counting starts at 0.
    // Otherwise the new events follow those already there.
    const size_t kept = change->Cleared.empty() ? met.Events.size() : 0;
    ASSERT_EQ(run.Events.size(), kept + GetParam().Logged.size());
    for (size_t i = 0; i < GetParam().Logged.size(); ++i) {
        const TRunEvent& event = run.Events[kept + i];
        EXPECT_EQ(event.Kind, GetParam().Logged[i]);
        EXPECT_EQ(event.Runner, "Kira");
        // Only the event of a new round carries the round that begins, 4; the others carry the
        // round they happened in, 3.
        EXPECT_EQ(event.Round, event.Kind == TRunEventKind::NextRound ? 4 : 3);
        EXPECT_EQ(event.Time, Now);
    }
    const TRun after = run;

    change->revert(run);
    EXPECT_EQ(run, met);
    // Applying after a revert has to give the same log and state again, which is what redoing a
    // step needs.
    change->apply(run);
    EXPECT_EQ(run, after);
}

// Needs a log with at least one event.
const TRunEvent& last(const TRun& run) {
    return run.Events.back();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunActions,
    testing::Values(
        ActionCase{"VisitedRevealsTheNode",
                   [](TRun&) {},
                   [](const TRun& run, const TMatrix& m) {
                       return toggleMark(run, m, System::Spu, TNodeMark::Visited, Now);
                   },
                   [](const TRun& run) {
                       EXPECT_TRUE(run.stateOf(System::Spu).Visited);
                       EXPECT_TRUE(run.Revealed.isRevealed(System::Spu));
                       EXPECT_TRUE(last(run).On);
                       // The event copies the node's data as it stood, so later edits of the
                       // system do not change the log.
                       EXPECT_EQ(last(run).Node, (TEventNode{ntSPU, 2, scOrange, 6, 9, 7}));
                       EXPECT_EQ(last(run).Cell, System::Spu);
                   },
                   {TRunEventKind::Visited}},
        ActionCase{"VisitedAgainIsNoLongerVisitedAndHidesNothing",
                   [](TRun& run) {
                       // The node is already visited and revealed, so the same action now takes
                       // the mark away.
                       run.NodeStates[System::Spu].Visited = true;
                       run.Revealed.setRevealed(System::Spu, true);
                   },
                   [](const TRun& run, const TMatrix& m) {
                       return toggleMark(run, m, System::Spu, TNodeMark::Visited, Now);
                   },
                   [](const TRun& run) {
                       // Visited was the only mark, so the state would be a default one and its
                       // entry leaves the map. The node stays revealed: taking back a visit does
                       // not hide it.
                       EXPECT_TRUE(run.NodeStates.empty()) << "no empty state is kept";
                       EXPECT_TRUE(run.Revealed.isRevealed(System::Spu));
                       EXPECT_FALSE(last(run).On);
                   },
                   {TRunEventKind::Visited}},
        ActionCase{"BrokenInKeepsTheOtherMarks",
                   [](TRun& run) { run.NodeStates[System::Spu].Crashed = true; },
                   [](const TRun& run, const TMatrix& m) {
                       return toggleMark(run, m, System::Spu, TNodeMark::BrokenIn, Now);
                   },
                   [](const TRun& run) {
                       EXPECT_TRUE(run.stateOf(System::Spu).BrokenIn);
                       EXPECT_TRUE(run.stateOf(System::Spu).Crashed);
                       // Breaking in does not reveal the node; a visit or a move does.
                       EXPECT_FALSE(run.Revealed.isRevealed(System::Spu));
                   },
                   {TRunEventKind::BrokenIn}},
        ActionCase{"IceDefeated",
                   [](TRun&) {},
                   [](const TRun& run, const TMatrix& m) {
                       return toggleMark(run, m, System::Spu, TNodeMark::IceDefeated, Now);
                   },
                   [](const TRun& run) { EXPECT_TRUE(run.stateOf(System::Spu).IceDefeated); },
                   {TRunEventKind::IceDefeated}},
        ActionCase{"Crashed",
                   [](TRun&) {},
                   [](const TRun& run, const TMatrix& m) {
                       return toggleMark(run, m, System::San, TNodeMark::Crashed, Now);
                   },
                   [](const TRun& run) { EXPECT_TRUE(run.stateOf(System::San).Crashed); },
                   {TRunEventKind::Crashed}},
        ActionCase{"TakeFilesCountsOnlyTheCopiedOnes",
                   [](TRun&) {},
                   [](const TRun& run, const TMatrix& m) {
                       return takeFiles(run, m, System::Ds, files({1}), files({2}), Now);
                   },
                   [](const TRun& run) {
                       EXPECT_EQ(run.stateOf(System::Ds).FilesCopied, files({1}));
                       EXPECT_EQ(run.stateOf(System::Ds).FilesErased, files({2}));
                       // File 1 alone is worth 3500. File 2 is erased but not copied, so its worth
                       // is left out.
                       EXPECT_EQ(last(run).CopiedWorth, 3500);
                       EXPECT_EQ(last(run).FilesErased, files({2}));
                   },
                   {TRunEventKind::FilesTaken}},
        ActionCase{"Note",
                   [](TRun&) {},
                   [](const TRun& run, const TMatrix& m) {
                       return setNote(run, m, System::San, "Kira left a back door", Now);
                   },
                   [](const TRun& run) {
                       EXPECT_EQ(run.stateOf(System::San).Note, "Kira left a back door");
                       EXPECT_EQ(last(run).Text, "Kira left a back door");
                   },
                   {TRunEventKind::Note}},
        ActionCase{"MoveRunnerHereVisitsAndReveals",
                   [](TRun& run) { run.Runners[0].Cell = System::San; },
                   [](const TRun& run, const TMatrix& m) {
                       return moveRunnerHere(run, m, System::Ds, Now);
                   },
                   [](const TRun& run) {
                       EXPECT_EQ(run.Runners[0].Cell, System::Ds);
                       // Only the current runner moves.
                       EXPECT_EQ(run.Runners[1].Cell, -1);
                       EXPECT_TRUE(run.stateOf(System::Ds).Visited);
                       EXPECT_TRUE(run.Revealed.isRevealed(System::Ds));
                   },
                   {TRunEventKind::RunnerMoved}},
        ActionCase{"RaiseAlertOntoAThresholdCrossesIt",
                   [](TRun& run) { run.Alert = 3; },
                   [](const TRun& run, const TMatrix&) { return raiseAlert(run, Now); },
                   [](const TRun& run) {
                       EXPECT_EQ(run.Alert, 4);
                       // The log was empty, so the raise is event 0 and the crossing event 1. Both
                       // give the alert after the raise, 4.
                       EXPECT_EQ(run.Events[0].Alert, 4);
                       EXPECT_EQ(run.Events[1].Text, "Suspicious");
                       EXPECT_EQ(run.Events[1].Alert, 4);
                   },
                   {TRunEventKind::AlertRaised, TRunEventKind::ThresholdCrossed}},
        ActionCase{"RaiseAlertBetweenThresholds",
                   [](TRun& run) { run.Alert = 4; },
                   [](const TRun& run, const TMatrix&) { return raiseAlert(run, Now); },
                   [](const TRun& run) { EXPECT_EQ(run.Alert, 5); },
                   {TRunEventKind::AlertRaised}},
        ActionCase{"LowerAlertCrossesNothing",
                   [](TRun& run) { run.Alert = 5; },
                   [](const TRun& run, const TMatrix&) { return lowerAlert(run, Now); },
                   [](const TRun& run) {
                       EXPECT_EQ(run.Alert, 4);
                       EXPECT_EQ(last(run).Alert, 4);
                   },
                   {TRunEventKind::AlertLowered}},
        ActionCase{"NextRoundLogsTheRoundThatBegins",
                   [](TRun&) {},
                   [](const TRun& run, const TMatrix&) { return nextRound(run, Now); },
                   [](const TRun& run) {
                       EXPECT_EQ(run.Round, 4);
                       EXPECT_EQ(last(run).Round, 4);
                   },
                   {TRunEventKind::NextRound}},
        ActionCase{"LogLine",
                   [](TRun&) {},
                   [](const TRun& run, const TMatrix&) {
                       return addLogLine(run, "Señal débil — Dex duda", Now);
                   },
                   [](const TRun& run) { EXPECT_EQ(last(run).Text, "Señal débil — Dex duda"); },
                   {TRunEventKind::LogLine}},
        ActionCase{"NewRunKeepsRunnersAndClock",
                   [](TRun& run) {
                       // Fills the state, reveals, runner's cell, alert and log, so that each has
                       // something to reset, and changes the clock, which has to stay.
                       run.NodeStates[System::Spu].BrokenIn = true;
                       run.Revealed.setRevealed(System::Spu, true);
                       run.Runners[1].Cell = System::Spu;
                       run.Alert = 6;
                       run.Clock.Segments = 12;
                       run.Events.push_back(TRunEvent{});
                   },
                   [](const TRun& run, const TMatrix&) { return TRunAction(newRun(run)); },
                   [](const TRun& run) {
                       TRun fresh = runWithKira();
                       // What is left is the two runners on no node, the 12 segments and round 1;
                       // comparing whole runs shows that nothing else survived.
                       fresh.Round = 1;
                       fresh.Clock.Segments = 12;
                       EXPECT_EQ(run, fresh);
                   },
                   {}},
        ActionCase{"SetupShrinkingTheClockBringsTheAlertDown",
                   [](TRun& run) { run.Alert = 9; },
                   [](const TRun& run, const TMatrix&) {
                       TRunChange::TSetup setup{run.Runners, 1, run.Clock};
                       // With 6 segments the later thresholds have to come down too, to 5 and 6,
                       // or the setup would be refused as in ThresholdPastTheLastSegment.
                       setup.Clock.Segments = 6;
                       setup.Clock.Thresholds[1].Segment = 5;
                       setup.Clock.Thresholds[2] = {"Cierre", 6};
                       return changeSetup(run, setup);
                   },
                   [](const TRun& run) {
                       // The alert was 9 and is cut to the new top, 6. Reverting has to bring back
                       // 9 as well as the old clock.
                       EXPECT_EQ(run.Alert, 6);
                       EXPECT_EQ(run.CurrentRunner, 1);
                       EXPECT_EQ(run.Clock.Thresholds[2].Name, "Cierre");
                   },
                   {}}),
    [](const testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.Name); });

// One action that must be refused and the reason expected.
struct RefusalCase {
    const char* Name;
    std::function<void(TRun&)> Before;
    std::function<TRunAction(const TRun&, const TMatrix&)> Action;
    TRunRefusal Refusal;
};

void PrintTo(const RefusalCase& row, std::ostream* out) {
    *out << row.Name;
}

class RunRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(RunRefusals, SayWhy) {
    const System system;
    // Starts from the same run as the other table, with an empty log and alert 0, so only Before
    // or the arguments can cause the refusal.
    TRun run = runWithKira();
    GetParam().Before(run);
    const TRunAction change = GetParam().Action(run, system.matrix());
    // The reason can be read only when there is no change, so a change given by mistake ends the
    // test here.
    ASSERT_FALSE(change.ok());
    EXPECT_EQ(change.why(), GetParam().Refusal);
}

// The setup the run already has. Rows change a single part of it, so that just one rule is broken.
TRunChange::TSetup setupOf(const TRun& run) {
    return {run.Runners, run.CurrentRunner, run.Clock};
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunRefusals,
    testing::Values(
        RefusalCase{"MarkOnAConnector", [](TRun&) {},
                    [](const TRun& run, const TMatrix& m) {
                        return toggleMark(run, m, System::Connector, TNodeMark::Visited, Now);
                    },
                    TRunRefusal::NotANode},
        RefusalCase{"MarkOutsideTheGrid", [](TRun&) {},
                    [](const TRun& run, const TMatrix& m) {
                        // An index past the grid gets the same answer as a cell that is no node,
                        // so callers need not check the range first.
                        return toggleMark(run, m, 100, TNodeMark::Crashed, Now);
                    },
                    TRunRefusal::NotANode},
        RefusalCase{"RunnerOntoAnEmptyCell", [](TRun&) {},
                    [](const TRun& run, const TMatrix& m) {
                        return moveRunnerHere(run, m, System::Empty, Now);
                    },
                    TRunRefusal::NotANode},
        RefusalCase{"IceDefeatedWithoutIce", [](TRun&) {},
                    [](const TRun& run, const TMatrix& m) {
                        // The SAN of the vault has no ICE to defeat; the other marks need only a
                        // node.
                        return toggleMark(run, m, System::San, TNodeMark::IceDefeated, Now);
                    },
                    TRunRefusal::NoIce},
        RefusalCase{"FilesOfAnSpu", [](TRun&) {},
                    [](const TRun& run, const TMatrix& m) {
                        return takeFiles(run, m, System::Spu, files({1}), {}, Now);
                    },
                    TRunRefusal::NotADatastore},
        RefusalCase{"AFileTheDsHasNot", [](TRun&) {},
                    [](const TRun& run, const TMatrix& m) {
                        // The DS has files 1 and 2. One missing file refuses the whole action, so
                        // file 1 is not marked either.
                        return takeFiles(run, m, System::Ds, files({1, 3}), {}, Now);
                    },
                    TRunRefusal::NoSuchFile},
        RefusalCase{"AlertAtTheTop", [](TRun& run) { run.Alert = 10; },
                    [](const TRun& run, const TMatrix&) { return raiseAlert(run, Now); },
                    TRunRefusal::AlertAtTop},
        RefusalCase{"AlertAtZero", [](TRun&) {},
                    [](const TRun& run, const TMatrix&) { return lowerAlert(run, Now); },
                    TRunRefusal::AlertAtBottom},
        RefusalCase{"LogFull", [](TRun& run) { run.Events.resize(RunMaxEvents); },
                    [](const TRun& run, const TMatrix&) { return nextRound(run, Now); },
                    TRunRefusal::LogFull},
        RefusalCase{"NoRoomForTheCrossing",
                    [](TRun& run) {
                        // Raising from 3 to 4 logs the raise and the crossing, while the log has
                        // room for one event. The action is refused whole instead of logging half.
                        run.Alert = 3;
                        run.Events.resize(RunMaxEvents - 1);
                    },
                    [](const TRun& run, const TMatrix&) { return raiseAlert(run, Now); },
                    TRunRefusal::LogFull},
        RefusalCase{"NoteTooLong", [](TRun&) {},
                    [](const TRun& run, const TMatrix& m) {
                        // One character over the limit of 200, which RunText tests from both
                        // sides.
                        return setNote(run, m, System::San, std::string(201, 'x'), Now);
                    },
                    TRunRefusal::TextTooLong},
        RefusalCase{
            "LogLineOfTwoLines", [](TRun&) {},
            [](const TRun& run, const TMatrix&) { return addLogLine(run, "one\ntwo", Now); },
            TRunRefusal::TextNotOneLine},
        RefusalCase{"BlankLogLine", [](TRun&) {},
                    [](const TRun& run, const TMatrix&) { return addLogLine(run, "  ", Now); },
                    TRunRefusal::EmptyText},
        RefusalCase{"NoRunnersLeft", [](TRun&) {},
                    [](const TRun& run, const TMatrix&) {
                        TRunChange::TSetup setup = setupOf(run);
                        setup.Runners.clear();
                        return changeSetup(run, setup);
                    },
                    TRunRefusal::NoRunners},
        RefusalCase{"TwoLetterMarker", [](TRun&) {},
                    [](const TRun& run, const TMatrix&) {
                        TRunChange::TSetup setup = setupOf(run);
                        // The marker has to be exactly one letter, and this one has two.
                        setup.Runners[1].Letter = "Dx";
                        return changeSetup(run, setup);
                    },
                    TRunRefusal::NotOneLetter},
        RefusalCase{"CurrentRunnerGone", [](TRun&) {},
                    [](const TRun& run, const TMatrix&) {
                        TRunChange::TSetup setup = setupOf(run);
                        // Runners are counted from 0, so with two of them 2 is the first index
                        // that names nobody.
                        setup.CurrentRunner = 2;
                        return changeSetup(run, setup);
                    },
                    TRunRefusal::NoSuchRunner},
        RefusalCase{"ThreeSegments", [](TRun&) {},
                    [](const TRun& run, const TMatrix&) {
                        TRunChange::TSetup setup = setupOf(run);
                        // Fewer segments than the clock allows; the thresholds are left alone
                        // because the segment count itself is what is refused.
                        setup.Clock.Segments = 3;
                        return changeSetup(run, setup);
                    },
                    TRunRefusal::SegmentsOutOfRange},
        RefusalCase{"ThresholdPastTheLastSegment", [](TRun&) {},
                    [](const TRun& run, const TMatrix&) {
                        TRunChange::TSetup setup = setupOf(run);
                        // Eight segments are allowed, but the thresholds are still those of the
                        // default clock, which reach further.
                        setup.Clock.Segments = 8;
                        return changeSetup(run, setup);
                    },
                    TRunRefusal::ThresholdPastClock}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.Name); });

// Acting twice with nothing to change gives a change with nothing in it, for
// the caller to push no step.
TEST(RunActions, WhatChangesNothingLogsNothing) {
    const System system;
    TRun run = runWithKira();
    // Set directly, without a visit. Moving to the cell where the runner already stands changes
    // nothing, so it does not add the visit either.
    run.Runners[0].Cell = System::San;
    EXPECT_TRUE(moveRunnerHere(run, system.matrix(), System::San, Now)->isEmpty());
    // The node has no note, so an empty one is no change. For notes empty text is allowed, unlike
    // for a log line.
    EXPECT_TRUE(setNote(run, system.matrix(), System::San, "", Now)->isEmpty());
    EXPECT_TRUE(takeFiles(run, system.matrix(), System::Ds, {}, {}, Now)->isEmpty());
    EXPECT_TRUE(changeSetup(run, setupOf(run))->isEmpty());
    // The SAN was never revealed, so hiding it leaves nothing to do.
    EXPECT_TRUE(revealCells(run, {System::San}, false).isEmpty());
}

// A file edited away stays as copied when the dialog gives it back unchanged.
TEST(RunActions, FilesCopiedBeforeAnEditStay) {
    System system;
    TRun run = runWithKira();
    // File 2 is recorded as copied while the DS still has it.
    takeFiles(run, system.matrix(), System::Ds, files({2}), {}, Now)->apply(run);
    // Replaces the DS by a node of the same type without files, as an edit of the system would.
    system.made.matrix().cell(2, 2) = TMatrixCell{};
    system.made.node(2, 2, ntDS, 3);
    const TRunAction erase =
        takeFiles(run, system.matrix(), System::Ds, files({2}), files({1}), Now);
    EXPECT_FALSE(erase.ok()) << "file 1 is gone";
    // File 2 is gone as well, but its mark is already in the run. Only marks that are new need an
    // existing file, so this is accepted and changes nothing.
    const TRunAction keep = takeFiles(run, system.matrix(), System::Ds, files({2}), {}, Now);
    ASSERT_TRUE(keep.ok());
    EXPECT_TRUE(keep->isEmpty());
}

// Emptying a node drops its state and sends the runner on it off the map; the
// change put back brings both again. The log keeps the node as it was.
TEST(RunActions, FollowingTheSystemDropsStatesOfCellsNoLongerNodes) {
    System system;
    TRun run = runWithKira();
    // The move also marks the SPU as visited, so the run holds both a runner and a state there.
    moveRunnerHere(run, system.matrix(), System::Spu, Now)->apply(run);
    toggleMark(run, system.matrix(), System::Ds, TNodeMark::Crashed, Now)->apply(run);
    const TRun before = run;
    // Row 0, column 2 is the SPU.
    system.made.matrix().cell(0, 2) = TMatrixCell{};

    // Works out what no longer fits the edited matrix. Like an action's change it is applied and
    // reverted, so it can be undone together with the edit.
    const TRunChange follow = followSystem(run, system.matrix());
    follow.apply(run);
    EXPECT_EQ(run.stateOf(System::Spu), TNodeState{});
    EXPECT_EQ(run.Runners[0].Cell, -1);
    EXPECT_TRUE(run.stateOf(System::Ds).Crashed);
    EXPECT_EQ(run.Events, before.Events);
    // Event 0 is the move onto the SPU; it still names the type, though the cell is now empty.
    EXPECT_EQ(run.Events[0].Node.NodeType, ntSPU);
    follow.revert(run);
    EXPECT_EQ(run, before);
}

TEST(RunActions, ThresholdsOnOneSegmentAreEachCrossed) {
    TRun run;
    // Raising from 1 to 2 meets A and B but not C at 3, so three events are logged: the raise,
    // then A and B in the order of the array.
    run.Clock.Thresholds = {{{"A", 2}, {"B", 2}, {"C", 3}}};
    run.Alert = 1;
    const TRunAction raised = raiseAlert(run, Now);
    ASSERT_TRUE(raised.ok());
    ASSERT_EQ(raised->Logged.size(), 3u);
    EXPECT_EQ(raised->Logged[1].Text, "A");
    EXPECT_EQ(raised->Logged[2].Text, "B");
    // A default run already has a runner, so an event has a name to carry before anyone is set up.
    EXPECT_EQ(run.currentRunnerName(), "Runner") << "the default runner";
}

TEST(RunActions, TheAlertPeakOutlivesLowering) {
    TRun run;
    // Each raise is worked out from the run as the previous one left it, so the change must be
    // applied before the next call. Five raises from 0 give 5; the two steps down give 3, while
    // the peak stays 5.
    for (int step = 0; step < 5; ++step)
        raiseAlert(run, Now)->apply(run);
    lowerAlert(run, Now)->apply(run);
    lowerAlert(run, Now)->apply(run);
    EXPECT_EQ(run.Alert, 3);
    EXPECT_EQ(run.alertPeak(), 5);
}

TEST(RunTotals, CountNodesAsTheyStand) {
    System system;
    TRun run = runWithKira();
    const TMatrix& m = system.matrix();
    toggleMark(run, m, System::San, TNodeMark::Visited, Now)->apply(run);
    toggleMark(run, m, System::Spu, TNodeMark::BrokenIn, Now)->apply(run);
    toggleMark(run, m, System::Ds, TNodeMark::Visited, Now)->apply(run);
    toggleMark(run, m, System::Ds, TNodeMark::Crashed, Now)->apply(run);
    // File 1 is copied and erased and still counts as copied: 3500 for it and 800 for file 2 make
    // 4300.
    takeFiles(run, m, System::Ds, files({1, 2}), files({1}), Now)->apply(run);
    // Breaking in does not reveal, so the SPU is revealed here for its ICE to count as met and not
    // beaten.
    revealCells(run, {System::Spu}, true).apply(run);
    // In order: two nodes visited (SAN and DS), one broken into, one crashed, no ICE defeated, one
    // revealed ICE still standing, two files copied, and their worth.
    EXPECT_EQ(runTotals(run, m), (TRunTotals{2, 1, 1, 0, 1, 2, 4300}));

    toggleMark(run, m, System::Spu, TNodeMark::IceDefeated, Now)->apply(run);
    // The ICE of the SPU passes from standing to defeated, so the 0 and the 1 change places and
    // the rest stays.
    EXPECT_EQ(runTotals(run, m), (TRunTotals{2, 1, 1, 1, 0, 2, 4300}));
    // A state on a cell that is no longer a node counts for nothing.
    system.made.matrix().cell(2, 2) = TMatrixCell{};
    // Without the DS one visit, the crash, both files and their worth fall away, though the run
    // itself was not changed.
    EXPECT_EQ(runTotals(run, m), (TRunTotals{1, 1, 0, 1, 0, 0, 0}));
}

TEST(RunText, MustBeOneLineOfSoundUtf8WithinBounds) {
    // Each text stands with the refusal expected; nullopt means that it is accepted. Empty text
    // passes here, as a note may be empty; the refusal of a blank log line comes from addLogLine.
    const std::pair<std::string, std::optional<TRunRefusal>> cases[] = {
        {"", std::nullopt},
        {std::string(200, 'x'), std::nullopt},
        {std::string(201, 'x'), TRunRefusal::TextTooLong},
        {[] {
             // 200 times a character of two bytes makes 400 bytes and is still accepted, so the
             // limit counts characters, not bytes.
             std::string s;
             for (int i = 0; i < 200; ++i)
                 s += "ñ";
             return s;
         }(),
         std::nullopt},
        {"tab\there", TRunRefusal::TextNotOneLine},
        {"del\x7F", TRunRefusal::TextNotOneLine},
        {"c1 \xC2\x85", TRunRefusal::TextNotOneLine},
        {"\xC3", TRunRefusal::TextNotOneLine},             // cut short
        {"\xC0\xAF", TRunRefusal::TextNotOneLine},         // overlong
        {"\xED\xA0\x80", TRunRefusal::TextNotOneLine},     // a surrogate
        {"\xF4\x90\x80\x80", TRunRefusal::TextNotOneLine}, // past U+10FFFF
        {"\xF0\x9F\x92\xBE disk", std::nullopt},
    };
    for (const auto& [text, refusal] : cases)
        EXPECT_EQ(runTextRefusal(text), refusal) << text;
    // One, two and four bytes: seven bytes make three characters.
    EXPECT_EQ(utf8Characters("a\xC3\xB1\xF0\x9F\x92\xBE"), 3u);
}

} // namespace
} // namespace zelvorn
