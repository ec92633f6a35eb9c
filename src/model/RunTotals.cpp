/*
 * Adds up a run's progress in two passes: one over the stored node states, one over the revealed
 * cells for ICE still active.
 */
#include "RunTotals.h"

#include "Vocabulary.h"

namespace zelvorn {

TRunTotals runTotals(const TRun& run, const TMatrix& matrix) {
    TRunTotals totals;
    const int cells = matrix.GridWidth() * matrix.GridHeight();
    for (const auto& [cell, state] : run.NodeStates) {
        // A state can outlast its node when the system is edited, so index and type are checked
        // before it counts.
        if (cell < 0 || cell >= cells || !isNode(matrix.CellList[cell].NodeType))
            continue;
        const TMatrixCell& node = matrix.CellList[cell];
        totals.Visited += state.Visited;
        totals.BrokenIn += state.BrokenIn;
        totals.Crashed += state.Crashed;
        totals.IceDefeated += state.IceDefeated && node.IceType != 0;
        for (int file = 0; file < FilesPerCell; ++file)
            totals.FilesTaken += state.FilesCopied[size_t(file)] && datastoreHasFile(node, file);
        totals.Worth += copiedWorth(node, state.FilesCopied);
    }
    for (const int cell : run.Revealed.revealedCells()) {
        // Stopping here relies on the revealed cells coming in ascending order.
        if (cell >= cells)
            break;
        const TMatrixCell& node = matrix.CellList[cell];
        if (isNode(node.NodeType) && node.IceType != 0 && !run.stateOf(cell).IceDefeated)
            ++totals.IceActive;
    }
    return totals;
}

} // namespace zelvorn
