/*
 * Works out what a player's or game master's action would do to a run, without touching the run
 * itself. An action that can be refused checks its conditions and gives back either a TRunRefusal
 * or a TRunChange, which pairs old values with new ones and carries the events to log. An action
 * that would alter nothing may return an empty change, with no event. Events are stamped from the
 * run as it stands before the change, so an action that moves the alert or the round writes the
 * new level into its event itself.
 */
#include "RunActions.h"

#include "Utf8Text.h"
#include "Vocabulary.h"

#include <set>

namespace zelvorn {

namespace {

// The range test comes first because CellList is indexed right after it. The actions on a node
// call this before they read the cell.
bool isNodeCell(const TMatrix& matrix, int cell) {
    return cell >= 0 && cell < matrix.GridWidth() * matrix.GridHeight() &&
           isNode(matrix.CellList[cell].NodeType);
}

// With 99999 events logged, one more fits but two do not, so an action that logs several must ask
// for them together.
bool logHasRoom(const TRun& run, size_t events) {
    return run.Events.size() + events <= size_t(RunMaxEvents);
}

TRunEvent eventNow(const TRun& run, TRunEventKind kind, TWallTime now) {
    TRunEvent event;
    event.Kind = kind;
    event.Round = run.Round;
    event.Time = now;
    event.Runner = run.currentRunnerName();
    return event;
}

// Reads CellList without a range test, so the caller must have passed the cell through isNodeCell
// first.
TRunEvent nodeEventNow(const TRun& run, const TMatrix& matrix, TRunEventKind kind, int cell,
                       TWallTime now) {
    TRunEvent event = eventNow(run, kind, now);
    const TMatrixCell& node = matrix.CellList[cell];
    event.Cell = cell;
    event.Node = {node.NodeType,       node.NodeNumber, node.SecurityCode,
                  node.SecurityRating, node.IceType,    node.IceRating};
    return event;
}

TRunEventKind eventOf(TNodeMark mark) {
    switch (mark) {
    case TNodeMark::Visited:
        return TRunEventKind::Visited;
    case TNodeMark::BrokenIn:
        return TRunEventKind::BrokenIn;
    case TNodeMark::IceDefeated:
        return TRunEventKind::IceDefeated;
    case TNodeMark::Crashed:
        return TRunEventKind::Crashed;
    }
    return TRunEventKind::Visited;
}

// Adds nothing for a cell already shown, so the change lists only cells that really turn from
// hidden to shown.
void revealIfHidden(const TRun& run, int cell, TRunChange& change) {
    if (!run.Revealed.isRevealed(cell))
        change.Reveals.push_back({cell, true});
}

// A state change for `cell`, the event that says it, and the room it needs.
TRunAction nodeChange(const TRun& run, int cell, const TNodeState& after, TRunEvent event) {
    if (!logHasRoom(run, 1))
        return failure(TRunRefusal::LogFull);
    TRunChange change;
    // The event is logged even when the state stays equal, as when a runner moves to a node
    // already visited.
    if (!(after == run.stateOf(cell)))
        change.States.push_back({cell, run.stateOf(cell), after});
    change.Logged.push_back(std::move(event));
    return change;
}

// Empty text and text of spaces alone both end up here, since neither holds a character other than
// a space.
std::optional<TRunRefusal> nameRefusal(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos)
        return TRunRefusal::EmptyText;
    return runTextRefusal(name);
}

// The first rule broken decides the refusal. The runner count is checked before CurrentRunner, and
// the segment count before the thresholds that are measured against it.
std::optional<TRunRefusal> setupRefusal(const TRunChange::TSetup& setup) {
    if (!RunnerCountLimits.allows(int64_t(setup.Runners.size())))
        return TRunRefusal::NoRunners;
    for (const TRunner& runner : setup.Runners) {
        if (const auto refusal = nameRefusal(runner.Name))
            return refusal;
        // A letter that yields no character count also differs from 1, so it is refused here too.
        if (utf8Characters(runner.Letter) != 1u || holdsControlCharacter(runner.Letter) ||
            runner.Letter == " ")
            return TRunRefusal::NotOneLetter;
    }
    if (setup.CurrentRunner < 0 || size_t(setup.CurrentRunner) >= setup.Runners.size())
        return TRunRefusal::NoSuchRunner;
    if (!AlertSegmentLimits.allows(setup.Clock.Segments))
        return TRunRefusal::SegmentsOutOfRange;
    for (const TAlertThreshold& threshold : setup.Clock.Thresholds) {
        if (const auto refusal = nameRefusal(threshold.Name))
            return refusal;
        // On a clock of 10 segments, 1 to 10 are allowed. Thresholds may share a segment;
        // raiseAlert then logs one crossing for each.
        if (threshold.Segment < 1 || threshold.Segment > setup.Clock.Segments)
            return TRunRefusal::ThresholdPastClock;
    }
    return std::nullopt;
}

} // namespace

// Empty text passes, which lets setNote remove a note; nameRefusal adds the ban on blank text. The
// count must be known to exist before it is compared, and 200 characters still fit.
std::optional<TRunRefusal> runTextRefusal(std::string_view text) {
    const std::optional<size_t> characters = utf8Characters(text);
    if (!characters || holdsControlCharacter(text))
        return TRunRefusal::TextNotOneLine;
    if (*characters > size_t(RunMaxTextLength))
        return TRunRefusal::TextTooLong;
    return std::nullopt;
}

// Flips one mark on a copy of the node's state and lets nodeChange pair it with the old state and
// the event.
TRunAction toggleMark(const TRun& run, const TMatrix& matrix, int cell, TNodeMark mark,
                      TWallTime now) {
    if (!isNodeCell(matrix, cell))
        return failure(TRunRefusal::NotANode);
    TNodeState after = run.stateOf(cell);
    const bool on = !hasMark(after, mark);
    // ICE is required only to switch the mark on, so a mark set earlier can still be taken off
    // after the ICE was edited away.
    if (on && mark == TNodeMark::IceDefeated && matrix.CellList[cell].IceType == 0)
        return failure(TRunRefusal::NoIce);
    setMark(after, mark, on);
    TRunEvent event = nodeEventNow(run, matrix, eventOf(mark), cell, now);
    event.On = on;
    TRunAction change = nodeChange(run, cell, after, std::move(event));
    // Taking the Visited mark off again does not hide the cell.
    if (change.ok() && on && mark == TNodeMark::Visited)
        revealIfHidden(run, cell, *change);
    return change;
}

// The two arrays are the complete new marks, not additions: a file left false loses the mark it
// had.
TRunAction takeFiles(const TRun& run, const TMatrix& matrix, int cell,
                     const std::array<bool, FilesPerCell>& copied,
                     const std::array<bool, FilesPerCell>& erased, TWallTime now) {
    if (!isNodeCell(matrix, cell))
        return failure(TRunRefusal::NotANode);
    const TMatrixCell& node = matrix.CellList[cell];
    if (node.NodeType != ntDS)
        return failure(TRunRefusal::NotADatastore);
    const TNodeState& before = run.stateOf(cell);
    if (copied == before.FilesCopied && erased == before.FilesErased)
        return TRunChange{};
    for (size_t file = 0; file < size_t(FilesPerCell); ++file) {
        // Only marks being added need an existing file. If file 3 was copied and later removed
        // from the datastore, its old mark may stay while file 1 is marked.
        const bool newlyMarked = (copied[file] && !before.FilesCopied[file]) ||
                                 (erased[file] && !before.FilesErased[file]);
        if (newlyMarked && !datastoreHasFile(node, int(file)))
            return failure(TRunRefusal::NoSuchFile);
    }
    TNodeState after = before;
    after.FilesCopied = copied;
    after.FilesErased = erased;
    TRunEvent event = nodeEventNow(run, matrix, TRunEventKind::FilesTaken, cell, now);
    event.FilesCopied = copied;
    event.FilesErased = erased;
    // Counts the whole copied set, not just the files added now, to match the marks the event
    // carries.
    event.CopiedWorth = copiedWorth(node, copied);
    return nodeChange(run, cell, after, std::move(event));
}

TRunAction setNote(const TRun& run, const TMatrix& matrix, int cell, std::string_view note,
                   TWallTime now) {
    if (!isNodeCell(matrix, cell))
        return failure(TRunRefusal::NotANode);
    if (const auto refusal = runTextRefusal(note))
        return failure(*refusal);
    // An empty note on a node that has none also ends here, so nothing is logged.
    if (run.stateOf(cell).Note == note)
        return TRunChange{};
    TNodeState after = run.stateOf(cell);
    after.Note = std::string(note);
    TRunEvent event = nodeEventNow(run, matrix, TRunEventKind::Note, cell, now);
    event.Text = after.Note;
    return nodeChange(run, cell, after, std::move(event));
}

// Moves the current runner and marks the node visited in one change. Only RunnerMoved is logged;
// the Visited mark gets no event of its own.
TRunAction moveRunnerHere(const TRun& run, const TMatrix& matrix, int cell, TWallTime now) {
    if (!isNodeCell(matrix, cell))
        return failure(TRunRefusal::NotANode);
    if (run.CurrentRunner < 0 || size_t(run.CurrentRunner) >= run.Runners.size())
        return failure(TRunRefusal::NoSuchRunner);
    const int from = run.Runners[size_t(run.CurrentRunner)].Cell;
    if (from == cell)
        return TRunChange{};
    TNodeState after = run.stateOf(cell);
    after.Visited = true;
    TRunAction change = nodeChange(
        run, cell, after, nodeEventNow(run, matrix, TRunEventKind::RunnerMoved, cell, now));
    // The move and the reveal may be added only to a change that was made; a full log leaves a
    // refusal here instead.
    if (change.ok()) {
        change->Moves.push_back({run.CurrentRunner, from, cell});
        revealIfHidden(run, cell, *change);
    }
    return change;
}

// The events are collected before the log is asked for room, because their number depends on the
// thresholds. With the default clock, going from 3 to 4 logs the raise and the crossing of
// Suspicious, so two places are needed.
TRunAction raiseAlert(const TRun& run, TWallTime now) {
    if (run.Alert >= run.Clock.Segments)
        return failure(TRunRefusal::AlertAtTop);
    TRunChange change;
    change.Alert = TRunChange::TNumber{run.Alert, run.Alert + 1};
    TRunEvent raised = eventNow(run, TRunEventKind::AlertRaised, now);
    raised.Alert = run.Alert + 1;
    change.Logged.push_back(raised);
    for (const TAlertThreshold& threshold : run.Clock.Thresholds) {
        // An exact match is enough because the alert climbs one segment at a time. Raising it
        // again after it was lowered logs the crossing again.
        if (threshold.Segment != raised.Alert)
            continue;
        TRunEvent crossed = eventNow(run, TRunEventKind::ThresholdCrossed, now);
        crossed.Alert = threshold.Segment;
        crossed.Text = threshold.Name;
        change.Logged.push_back(crossed);
    }
    if (!logHasRoom(run, change.Logged.size()))
        return failure(TRunRefusal::LogFull);
    return change;
}

// Going back below a threshold logs only the lowering, without a crossing event.
TRunAction lowerAlert(const TRun& run, TWallTime now) {
    if (run.Alert <= 0)
        return failure(TRunRefusal::AlertAtBottom);
    if (!logHasRoom(run, 1))
        return failure(TRunRefusal::LogFull);
    TRunChange change;
    change.Alert = TRunChange::TNumber{run.Alert, run.Alert - 1};
    TRunEvent lowered = eventNow(run, TRunEventKind::AlertLowered, now);
    lowered.Alert = run.Alert - 1;
    change.Logged.push_back(lowered);
    return change;
}

TRunAction nextRound(const TRun& run, TWallTime now) {
    if (run.Round >= RoundLimits.Max)
        return failure(TRunRefusal::RoundsExhausted);
    if (!logHasRoom(run, 1))
        return failure(TRunRefusal::LogFull);
    TRunChange change;
    change.Round = TRunChange::TNumber{run.Round, run.Round + 1};
    TRunEvent begins = eventNow(run, TRunEventKind::NextRound, now);
    // Replaces the round stamped by eventNow: leaving round 3 is logged under round 4.
    begins.Round = run.Round + 1;
    change.Logged.push_back(begins);
    return change;
}

// Goes through nameRefusal rather than runTextRefusal, so a blank line is refused where a blank
// note would not be.
TRunAction addLogLine(const TRun& run, std::string_view text, TWallTime now) {
    if (const auto refusal = nameRefusal(text))
        return failure(*refusal);
    if (!logHasRoom(run, 1))
        return failure(TRunRefusal::LogFull);
    TRunChange change;
    TRunEvent line = eventNow(run, TRunEventKind::LogLine, now);
    line.Text = std::string(text);
    change.Logged.push_back(line);
    return change;
}

// Swaps runners, current runner and clock as one block. Nothing is logged, so a full log does not
// stop it.
TRunAction changeSetup(const TRun& run, const TRunChange::TSetup& setup) {
    if (const auto refusal = setupRefusal(setup))
        return failure(*refusal);
    const TRunChange::TSetup before{run.Runners, run.CurrentRunner, run.Clock};
    TRunChange change;
    // The comparison covers each runner's Cell as well as the names, letters and colours.
    if (setup == before)
        return change;
    change.SetupBefore = before;
    change.SetupAfter = setup;
    // Keeps the alert on the clock: at alert 9, a clock cut to 6 segments brings it down to 6.
    if (run.Alert > setup.Clock.Segments)
        change.Alert = TRunChange::TNumber{run.Alert, setup.Clock.Segments};
    return change;
}

// Empties the run through the same kind of change as the other actions, each entry holding the
// value it had. The clock settings, the current runner and the runners' names, letters and colours
// stay. It cannot be refused, as it adds no event.
TRunChange newRun(const TRun& run) {
    TRunChange change;
    for (const auto& [cell, state] : run.NodeStates)
        change.States.push_back({cell, state, TNodeState{}});
    for (const int cell : run.Revealed.revealedCells())
        change.Reveals.push_back({cell, false});
    for (size_t runner = 0; runner < run.Runners.size(); ++runner)
        if (run.Runners[runner].Cell != -1)
            change.Moves.push_back({int(runner), run.Runners[runner].Cell, -1});
    if (run.Alert != 0)
        change.Alert = TRunChange::TNumber{run.Alert, 0};
    if (run.Round != RoundLimits.Min)
        change.Round = TRunChange::TNumber{run.Round, RoundLimits.Min};
    // The whole log is copied into the change.
    change.Cleared = run.Events;
    return change;
}

TRunChange revealCells(const TRun& run, const std::vector<int>& cells, bool revealed) {
    TRunChange change;
    std::set<int> seen;
    // A cell listed twice enters the change once, and one already in the wanted state not at all.
    // Indices should lie inside the cell list, since isRevealed reports any other as hidden.
    for (const int cell : cells)
        if (seen.insert(cell).second && run.Revealed.isRevealed(cell) != revealed)
            change.Reveals.push_back({cell, revealed});
    return change;
}

// Brings the run back in line with a system that was edited: states and runners on cells that are
// no longer nodes are cleared. A node that merely changed type keeps its state, and neither the
// revealed cells nor the log are touched.
TRunChange followSystem(const TRun& run, const TMatrix& matrix) {
    TRunChange change;
    for (const auto& [cell, state] : run.NodeStates)
        if (!isNodeCell(matrix, cell))
            change.States.push_back({cell, state, TNodeState{}});
    for (size_t runner = 0; runner < run.Runners.size(); ++runner) {
        const int cell = run.Runners[runner].Cell;
        // A runner standing nowhere has -1, which isNodeCell would reject, so it is left out first
        // to avoid a move from -1 to -1.
        if (cell != -1 && !isNodeCell(matrix, cell))
            change.Moves.push_back({int(runner), cell, -1});
    }
    return change;
}

} // namespace zelvorn
