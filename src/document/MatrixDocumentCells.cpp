#include "MatrixDocument.h"

#include "CellsStep.h"

#include <QUndoStack>

namespace zelvorn {

void MatrixDocument::changeCells(const QString& text, std::vector<TCellChange> changes) {
    if (changes.empty())
        return;
    // What goes from the grid goes from the players' view too.
    std::vector<int> hidden;
    for (const TCellChange& change : changes)
        if (!isRevealable(change.After.NodeType) && m_revealed.isRevealed(change.Index))
            hidden.push_back(change.Index);
    // Inside a whole-system edit the change belongs to that step.
    if (m_editDepth > 0) {
        applyCellChanges(changes, true, hidden);
        return;
    }
    m_undoStack->push(new CellsStep(*this, text, std::move(changes), std::move(hidden)));
}

void MatrixDocument::applyCellChanges(const std::vector<TCellChange>& changes, bool forward,
                                      const std::vector<int>& hidden) {
    if (forward)
        applyChanges(m_matrix, changes);
    else
        revertChanges(m_matrix, changes);
    for (const int index : hidden)
        m_revealed.setRevealed(index, !forward);
    // One cell is redrawn alone; for more, one signal for all of them.
    emit changed(DocumentChange::Cell, changes.size() == 1 ? changes.front().Index : -1);
    if (!hidden.empty())
        emit changed(DocumentChange::Reveal, hidden.size() == 1 ? hidden.front() : -1);
}

} // namespace zelvorn
