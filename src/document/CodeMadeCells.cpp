/*
 * Runs the generator for a pair of settings and seed and keeps the resulting cells, so that asking
 * again about the same pair costs only comparisons.
 */
#include "CodeMadeCells.h"

#include "model/MatrixGenerator.h"
#include "model/RandomSource.h"

namespace zelvorn {

CodeMadeCells::CodeMadeCells() = default;
CodeMadeCells::~CodeMadeCells() = default;

bool CodeMadeCells::differs(const TMatrix& matrix, uint32_t seed) {
    if (!m_settings || *m_settings != matrix.Settings || m_seed != seed) {
        // The code means what zelvorn-cli generate --system-code makes of it.
        TMatrix made;
        made.Settings = matrix.Settings;
        MersenneRandom random(seed);
        const bool ok = MatrixGenerator().run(made, random).ok();
        m_settings = matrix.Settings;
        m_seed = seed;
        // A failed run is kept as null, so it is not repeated for the same pair.
        m_cells = ok ? std::make_unique<TCellList>(std::move(made.CellList)) : nullptr;
    }
    return !m_cells || !(*m_cells == matrix.CellList);
}

} // namespace zelvorn
