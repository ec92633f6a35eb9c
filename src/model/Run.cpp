/*
 * Answers questions about a run and about a datastore's files, for the code that plans changes to
 * the run. Marks are read and set through one enum, so callers can treat the four flags of a node
 * alike. A lookup that finds no state or no runner returns a reference to a shared empty object
 * instead of failing.
 */
#include "Run.h"

#include "Vocabulary.h"

#include <algorithm>

namespace zelvorn {

TRunner defaultRunner() {
    return {"Runner", "R", 0x1F77B4, -1};
}

bool hasMark(const TNodeState& state, TNodeMark mark) {
    switch (mark) {
    case TNodeMark::Visited:
        return state.Visited;
    case TNodeMark::BrokenIn:
        return state.BrokenIn;
    case TNodeMark::IceDefeated:
        return state.IceDefeated;
    case TNodeMark::Crashed:
        return state.Crashed;
    }
    return false;
}

void setMark(TNodeState& state, TNodeMark mark, bool on) {
    switch (mark) {
    case TNodeMark::Visited:
        state.Visited = on;
        break;
    case TNodeMark::BrokenIn:
        state.BrokenIn = on;
        break;
    case TNodeMark::IceDefeated:
        state.IceDefeated = on;
        break;
    case TNodeMark::Crashed:
        state.Crashed = on;
        break;
    }
}

bool isNodeEvent(TRunEventKind kind) {
    switch (kind) {
    case TRunEventKind::Visited:
    case TRunEventKind::BrokenIn:
    case TRunEventKind::IceDefeated:
    case TRunEventKind::Crashed:
    case TRunEventKind::FilesTaken:
    case TRunEventKind::Note:
    case TRunEventKind::RunnerMoved:
        return true;
    default:
        return false;
    }
}

// Asking about a cell without an entry adds nothing to NodeStates.
const TNodeState& TRun::stateOf(int cell) const {
    static const TNodeState None;
    const auto found = NodeStates.find(cell);
    return found == NodeStates.end() ? None : found->second;
}

const std::string& TRun::currentRunnerName() const {
    static const std::string Nobody;
    if (CurrentRunner < 0 || size_t(CurrentRunner) >= Runners.size())
        return Nobody;
    return Runners[size_t(CurrentRunner)].Name;
}

// Starting from Alert covers a log without raises. An alert raised to 5 and lowered to 3 still
// gives 5.
int32_t TRun::alertPeak() const {
    int32_t peak = Alert;
    for (const TRunEvent& event : Events)
        if (event.Kind == TRunEventKind::AlertRaised)
            peak = std::max(peak, event.Alert);
    return peak;
}

bool datastoreHasFile(const TMatrixCell& cell, int file) {
    if (cell.NodeType != ntDS || file < 0 || file >= FilesPerCell)
        return false;
    // With FileCount 2, a file at index 4 that has a name or value exists, while a bare index 3
    // does not.
    return file < cell.FileCount || cell.FileValue[size_t(file)] != 0 ||
           !cell.FileName[size_t(file)].empty();
}

int64_t copiedWorth(const TMatrixCell& cell, const std::array<bool, FilesPerCell>& copied) {
    int64_t worth = 0;
    // A copied mark on a file that no longer exists adds nothing. A FileValue of 25 adds 2500,
    // multiplied in 64 bits.
    for (int file = 0; file < FilesPerCell; ++file)
        if (copied[size_t(file)] && datastoreHasFile(cell, file))
            worth += int64_t(cell.FileValue[size_t(file)]) * 100;
    return worth;
}

} // namespace zelvorn
