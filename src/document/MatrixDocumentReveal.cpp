/*
 * Turns requests to show or hide cells into undoable run changes. The public methods pick cells
 * from the matrix and m_run.Revealed, and changeReveal makes one step of them, or none when the
 * change comes out empty.
 */
#include "MatrixDocument.h"

#include "DocumentSteps.h"

namespace zelvorn {

bool MatrixDocument::setRevealed(int index, bool revealed) {
    // The range test stands first because the lookups after it use the index. Asking for the state
    // a cell already has returns false too.
    if (index < 0 || index >= CellCount || m_run.Revealed.isRevealed(index) == revealed ||
        !isRevealable(m_matrix.CellList[index].NodeType))
        return false;
    changeReveal(revealed ? tr("Reveal Cell") : tr("Hide Cell"), {index}, revealed);
    return true;
}

TRevealPath MatrixDocument::revealPath(int index) {
    const int32_t width = m_matrix.GridWidth();
    // In a grid 20 wide, index 45 is row 2, column 5.
    TRevealPath path =
        index >= 0 ? pathFromSan(m_matrix, index / width, index % width) : TRevealPath{};
    std::vector<int> hidden;
    for (const int cell : path.Cells)
        if (!m_run.Revealed.isRevealed(cell))
            hidden.push_back(cell);
    // The step takes the hidden cells alone, while the caller gets the whole path, with the cells
    // revealed before.
    changeReveal(tr("Reveal Path"), std::move(hidden), true);
    return path;
}

void MatrixDocument::revealAll() {
    std::vector<int> hidden;
    for (int32_t row = 0; row < m_matrix.GridHeight(); ++row)
        for (int32_t col = 0; col < m_matrix.GridWidth(); ++col) {
            const int index = m_matrix.indexOf(row, col);
            if (isRevealable(m_matrix.CellList[index].NodeType) &&
                !m_run.Revealed.isRevealed(index))
                hidden.push_back(index);
        }
    changeReveal(tr("Reveal All"), std::move(hidden), true);
}

void MatrixDocument::hideAll() {
    changeReveal(tr("Hide All"), m_run.Revealed.revealedCells(), false);
}

void MatrixDocument::changeReveal(const QString& text, std::vector<int> cells, bool revealed) {
    TRunChange change = revealCells(m_run, cells, revealed);
    if (!change.isEmpty())
        push(new RunStep(*this, text, std::move(change)));
}

} // namespace zelvorn
