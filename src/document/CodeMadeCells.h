#pragma once

#include "model/CellList.h"
#include "model/Matrix.h"
#include "model/Settings.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zelvorn {

// What a system code makes, kept for the last code asked about: whether a
// system still is the one its code makes, or was edited since.
class CodeMadeCells {
public:
    CodeMadeCells();
    ~CodeMadeCells();

    // True when `matrix` holds other cells than its settings and `seed` make
    // (or they make none). The first question about a code makes its system
    // once; what the players were shown is no part of it.
    bool differs(const TMatrix& matrix, uint32_t seed);

private:
    std::optional<TSettings> m_settings;
    uint32_t m_seed = 0;
    // Null when the code makes no system.
    std::unique_ptr<TCellList> m_cells;
};

} // namespace zelvorn
