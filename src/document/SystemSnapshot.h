#pragma once

#include "model/Matrix.h"
#include "model/RevealSet.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zelvorn {

// A whole system as an undo step keeps it: the settings and the cells that are
// not empty, each with its index. A generated system leaves most
// cells empty, so a step costs its nodes and connectors, not the whole list.
// The cell cursor is no part of it: it belongs to the pointer. The seed that
// made the system, when known, and the cells the players were shown go with it.
class SystemSnapshot {
public:
    static SystemSnapshot of(const TMatrix& matrix, const TRevealSet& revealed = {},
                             std::optional<uint32_t> seed = std::nullopt);

    std::optional<uint32_t> seed() const { return m_seed; }

    // Puts the snapshot back: every other cell becomes empty and hidden.
    void restoreInto(TMatrix& matrix, TRevealSet& revealed) const;

    bool operator==(const SystemSnapshot&) const = default;

private:
    struct KeptCell {
        int Index = 0;
        TMatrixCell Cell;
        bool operator==(const KeptCell&) const = default;
    };

    TSettings m_settings;
    std::optional<uint32_t> m_seed;
    std::vector<KeptCell> m_cells;
    std::vector<int> m_revealed;
};

} // namespace zelvorn
