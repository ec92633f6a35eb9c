/*
 * Copies a system into a list of its filled cells and writes it back by emptying everything first,
 * so that cells missing from the list come back empty.
 */
#include "SystemSnapshot.h"

namespace zelvorn {

SystemSnapshot SystemSnapshot::of(const TMatrix& matrix, const TRevealSet& revealed,
                                  std::optional<uint32_t> seed) {
    SystemSnapshot snapshot;
    snapshot.m_settings = matrix.Settings;
    snapshot.m_seed = seed;
    // The whole list, not only the grid: what lies outside it comes back too.
    const TCellList& cells = matrix.CellList;
    for (int index = 0; index < cells.count(); ++index) {
        if (!cells[index].isEmpty())
            snapshot.m_cells.push_back({index, cells[index]});
    }
    snapshot.m_cells.shrink_to_fit();
    snapshot.m_revealed = revealed.revealedCells();
    return snapshot;
}

// The seed is not put back here, as the matrix has no part in it; it is read through seed().
void SystemSnapshot::restoreInto(TMatrix& matrix, TRevealSet& revealed) const {
    matrix.Settings = m_settings;
    matrix.CellList.ClearCells();
    for (const KeptCell& kept : m_cells)
        matrix.CellList[kept.Index] = kept.Cell;
    revealed.hideAll();
    for (const int index : m_revealed)
        revealed.setRevealed(index, true);
}

} // namespace zelvorn
