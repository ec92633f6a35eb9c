#include "MatrixDocument.h"

#include "DocumentSteps.h"

namespace zelvorn {

std::vector<int> MatrixDocument::revealedLeftEmpty(const std::vector<TCellChange>& changes) const {
    std::vector<int> hidden;
    for (const TCellChange& change : changes)
        if (!isRevealable(change.After.NodeType) && m_revealed.isRevealed(change.Index))
            hidden.push_back(change.Index);
    return hidden;
}

TResult<void, TEntryRefusal> MatrixDocument::storeCellEntry(int index, const TCellEntry& entry) {
    auto stored = storedCell(entry, m_matrix, index, *m_random);
    if (!stored.ok())
        return failure(stored.why());
    if (*stored != m_matrix.CellList[index])
        changeCells(tr("Cell Properties"), {{index, m_matrix.CellList[index], *stored}});
    return {};
}

void MatrixDocument::changeCells(const QString& text, std::vector<TCellChange> changes) {
    if (changes.empty())
        return;
    // What goes from the grid goes from the players' view too.
    std::vector<int> hidden = revealedLeftEmpty(changes);
    push(new CellsStep(*this, text, std::move(changes), std::move(hidden)));
}

void MatrixDocument::applyCellChanges(const std::vector<TCellChange>& changes, bool forward,
                                      const std::vector<int>& hidden, bool asMade) {
    if (forward)
        applyChanges(m_matrix, changes);
    else
        revertChanges(m_matrix, changes);
    m_asMade = asMade;
    // One cell is redrawn alone; for more, one signal for all of them.
    announce(DocumentChange::Cell, changes.size() == 1 ? changes.front().Index : -1);
    if (!hidden.empty())
        applyReveal(hidden, !forward);
}

bool MatrixDocument::editNodeField(int index, TNodeFieldRef field, const TNodeFieldValue& value) {
    if (index < 0 || index >= CellCount)
        return false;
    const TMatrixCell& cell = m_matrix.CellList[index];
    if (!isNode(cell.NodeType) || !nodeFieldAllows(field, value))
        return false;
    const TNodeFieldValue before = nodeFieldValue(cell, field);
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
