#pragma once

#include "Matrix.h"
#include "Result.h"
#include "RunChange.h"

#include <string_view>
#include <vector>

namespace zelvorn {

// Why a run action was not taken, for the window to word.
enum class TRunRefusal {
    NotANode,           // the cell is no node of the system
    NoIce,              // ICE Defeated on a node without ICE
    NotADatastore,      // Take Files on a node that is not a DS
    NoSuchFile,         // a file the DS does not have
    AlertAtTop,         // the clock is full
    AlertAtBottom,      // the clock is at zero
    RoundsExhausted,    // past the last round a run may count
    LogFull,            // RunMaxEvents events are logged already
    TextTooLong,        // more than RunMaxTextLength characters
    TextNotOneLine,     // a control character, or not UTF-8
    EmptyText,          // a log line or name with nothing in it
    NoRunners,          // fewer or more runners than RunnerCountLimits
    NotOneLetter,       // a runner's marker that is not one character
    NoSuchRunner,       // a current runner outside the list
    SegmentsOutOfRange, // outside AlertSegmentLimits
    ThresholdPastClock, // a threshold outside 1 to the clock's segments
};

using TRunAction = TResult<TRunChange, TRunRefusal>;

// Each action works out what it would change from the run and the system as
// they stand, at wall-clock time `now`; nothing changes until the caller
// applies the change it gives. Node actions log one event naming the current
// runner, the round, `now` and the node as it is.

// Visited, Broken In, ICE Defeated or Crashed, on again or off again. Visited
// reveals the node; turning a mark off hides nothing.
TRunAction toggleMark(const TRun& run, const TMatrix& matrix, int cell, TNodeMark mark,
                      TWallTime now);
// Which of a DS's files were copied and which erased, as they now stand.
TRunAction takeFiles(const TRun& run, const TMatrix& matrix, int cell,
                     const std::array<bool, FilesPerCell>& copied,
                     const std::array<bool, FilesPerCell>& erased, TWallTime now);
// The game master's note on a node; an empty note removes it.
TRunAction setNote(const TRun& run, const TMatrix& matrix, int cell, std::string_view note,
                   TWallTime now);
// The current runner stands on the node, which is visited and revealed.
TRunAction moveRunnerHere(const TRun& run, const TMatrix& matrix, int cell, TWallTime now);
// One segment up or down; reaching a threshold's segment logs its crossing too.
TRunAction raiseAlert(const TRun& run, TWallTime now);
TRunAction lowerAlert(const TRun& run, TWallTime now);
TRunAction nextRound(const TRun& run, TWallTime now);
// A free line of the game master's in the log.
TRunAction addLogLine(const TRun& run, std::string_view text, TWallTime now);

// The runners, who is current, and the clock: refused when a name, a letter,
// the count, a segment or a threshold is out of bounds. The alert comes down
// to a clock that shrinks below it. Logs nothing.
TRunAction changeSetup(const TRun& run, const TRunChange::TSetup& setup);

// The same run started again: every cell hidden, no states, the alert at 0,
// round 1, an empty log, the runners (standing nowhere) and the clock kept.
TRunChange newRun(const TRun& run);
// The players are shown the `cells` or no longer; logs nothing.
TRunChange revealCells(const TRun& run, const std::vector<int>& cells, bool revealed);
// After an edit of the system: the states of cells that are no longer nodes
// are dropped and runners standing there leave the map. Events stay as logged.
TRunChange followSystem(const TRun& run, const TMatrix& matrix);

// Why `text` cannot be a note, a log line or a name, if it cannot.
std::optional<TRunRefusal> runTextRefusal(std::string_view text);

} // namespace zelvorn
