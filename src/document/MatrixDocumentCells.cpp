/*
 * Turns edits of matrix cells into undo steps and carries those steps out on the matrix. An edit
 * comes in through storeCellEntry, changeCells or editNodeField, which look for a refusal or an
 * edit without effect before they push a step. The apply methods then write m_matrix, set m_asMade
 * and announce what to redraw. Edits of whole cells also carry the run change that follows from
 * them, so one step covers both.
 */
#include "MatrixDocument.h"

#include "DocumentSteps.h"

#include <algorithm>

namespace zelvorn {

TRunChange MatrixDocument::runFollowing(const std::vector<TCellChange>& changes) const {
    // What goes from the grid goes from the players' view too.
    std::vector<int> hidden;
    for (const TCellChange& change : changes)
        if (!isRevealable(change.After.NodeType))
            hidden.push_back(change.Index);
    TRunChange run = revealCells(m_run, hidden, false);
    // States and runners stand on nodes only: an edit that leaves every node
    // a node leaves them be.
    if (std::none_of(changes.begin(), changes.end(), [](const TCellChange& change) {
            return isNode(change.Before.NodeType) && !isNode(change.After.NodeType);
        }))
        return run;
    TMatrix after = m_matrix;
    applyChanges(after, changes);
    // m_matrix still holds the cells from before the edit, so the edited copy is what the run has
    // to follow. Only States and Moves are taken over; the reveals worked out above stay in `run`.
    TRunChange follow = followSystem(m_run, after);
    run.States = std::move(follow.States);
    run.Moves = std::move(follow.Moves);
    return run;
}

TResult<void, TEntryRefusal> MatrixDocument::storeCellEntry(int index, const TCellEntry& entry) {
    auto stored = storedCell(entry, m_matrix, index, *m_random);
    if (!stored.ok())
        return failure(stored.why());
    // An entry that leaves the cell as it was succeeds without an undo step.
    if (*stored != m_matrix.CellList[index])
        changeCells(tr("Cell Properties"), {{index, m_matrix.CellList[index], *stored}});
    return {};
}

void MatrixDocument::changeCells(const QString& text, std::vector<TCellChange> changes) {
    if (changes.empty())
        return;
    // Has to come before the step takes `changes` by move, and while m_matrix and m_run are still
    // as they were before the edit.
    TRunChange run = runFollowing(changes);
    push(new CellsStep(*this, text, std::move(changes), {std::move(run)}));
}

void MatrixDocument::applyCellChanges(const std::vector<TCellChange>& changes, bool forward,
                                      bool asMade) {
    if (forward)
        applyChanges(m_matrix, changes);
    else
        revertChanges(m_matrix, changes);
    m_asMade = asMade;
    // One cell is redrawn alone; for more, one signal for all of them.
    announce(DocumentChange::Cell, changes.size() == 1 ? changes.front().Index : -1);
}

bool MatrixDocument::editNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value) {
    if (index < 0 || index >= CellCount)
        return false;
    const TMatrixCell& cell = m_matrix.CellList[index];
    if (!isNode(cell.NodeType) || !nodeFieldAllows(field, value))
        return false;
    const TNodeFieldValue before = nodeFieldValue(cell, field);
    // A value already in place counts as success, so false is left for a bad index, a cell that is
    // no node or a value the field does not allow.
    if (before == value)
        return true;
    push(new NodeFieldStep(*this, tr("Edit Node %1").arg(cell.NodeNumber), index, field, before,
                           value));
    return true;
}

void MatrixDocument::applyNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value,
                                    bool asMade) {
    assignNodeFieldValue(m_matrix.CellList.at(index), field, value);
    m_asMade = asMade;
    announce(DocumentChange::Cell, index);
}

} // namespace zelvorn
