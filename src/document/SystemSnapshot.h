#pragma once

#include "model/Matrix.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zelvorn {

// A whole system as an undo step keeps it: its settings, the seed that made it
// when known, and its cells, unless the seed makes them again. A system as it
// was generated is kept as its settings and seed alone, and made anew when it
// is put back; any other keeps the cells that are not empty, each with its
// index. The cell cursor is no part of it, nor the run beside it.
class SystemSnapshot {
public:
    // `asMade`: the cells are those the settings and `seed` make, unchanged since.
    static SystemSnapshot of(const TMatrix& matrix, std::optional<uint32_t> seed, bool asMade);
    // The system `settings` and `seed` make.
    static SystemSnapshot madeFrom(const TSettings& settings, uint32_t seed);

    const TSettings& settings() const { return m_settings; }
    std::optional<uint32_t> seed() const { return m_seed; }
    // True when the cells are to be made again from the settings and the seed.
    bool isMadeFromSeed() const { return m_madeFromSeed; }

    // The kept cells into `cells`, every other record emptied; for a snapshot
    // whose cells are made from its seed, that is the caller's part.
    void restoreCells(TCellList& cells) const;

    bool operator==(const SystemSnapshot&) const = default;

private:
    struct KeptCell {
        int Index = 0;
        TMatrixCell Cell;
        bool operator==(const KeptCell&) const = default;
    };

    TSettings m_settings;
    std::optional<uint32_t> m_seed;
    bool m_madeFromSeed = false;
    std::vector<KeptCell> m_cells;
};

} // namespace zelvorn
