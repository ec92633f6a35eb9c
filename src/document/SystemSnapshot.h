#pragma once

#include "model/Matrix.h"

#include <vector>

namespace zelvorn {

// A whole system as an undo step keeps it: the settings and the cells that are
// not empty, each with its index. A generated system leaves most
// cells empty, so a step costs its nodes and connectors, not the whole list.
// The cell cursor is no part of it: it belongs to the pointer.
class SystemSnapshot {
public:
    static SystemSnapshot of(const TMatrix& matrix);

    // Puts the snapshot back: every other cell becomes empty.
    void restoreInto(TMatrix& matrix) const;

    bool operator==(const SystemSnapshot&) const = default;

private:
    struct KeptCell {
        int Index = 0;
        TMatrixCell Cell;
        bool operator==(const KeptCell&) const = default;
    };

    TSettings m_settings;
    std::vector<KeptCell> m_cells;
};

} // namespace zelvorn
