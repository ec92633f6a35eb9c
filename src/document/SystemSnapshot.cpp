/*
 * Takes a snapshot of a system for undo and puts its kept cells back, each at the index it came
 * from.
 */
#include "SystemSnapshot.h"

namespace zelvorn {

SystemSnapshot SystemSnapshot::of(const TMatrix& matrix, std::optional<uint32_t> seed,
                                  bool asMade) {
    SystemSnapshot snapshot;
    snapshot.m_settings = matrix.Settings;
    snapshot.m_seed = seed;
    // Both are needed: without a seed the cells cannot be made again, and after an edit the seed
    // would make different ones.
    snapshot.m_madeFromSeed = seed && asMade;
    if (snapshot.m_madeFromSeed)
        return snapshot;
    // The whole list, not only the grid: what lies outside it comes back too.
    const TCellList& cells = matrix.CellList;
    for (int index = 0; index < cells.count(); ++index) {
        if (!cells[index].isEmpty())
            snapshot.m_cells.push_back({index, cells[index]});
    }
    // No cell is added after this, so the spare capacity is given back.
    snapshot.m_cells.shrink_to_fit();
    return snapshot;
}

SystemSnapshot SystemSnapshot::madeFrom(const TSettings& settings, uint32_t seed) {
    SystemSnapshot snapshot;
    snapshot.m_settings = settings;
    snapshot.m_seed = seed;
    snapshot.m_madeFromSeed = true;
    return snapshot;
}

void SystemSnapshot::restoreCells(TCellList& cells) const {
    // Empty cells were not kept, so without this a cell filled since the snapshot would survive
    // the restore.
    cells.ClearCells();
    for (const KeptCell& kept : m_cells)
        cells[kept.Index] = kept.Cell;
}

} // namespace zelvorn
