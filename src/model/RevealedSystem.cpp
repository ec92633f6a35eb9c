/*
 * Copies a short list of fields into a fresh matrix, so whatever is not named here keeps its
 * default and stays out of the players' copy.
 */
#include "RevealedSystem.h"

namespace zelvorn {

TMatrix revealedSystem(const TMatrix& matrix, const TRevealSet& revealed) {
    TMatrix shown;
    shown.Settings = matrix.Settings;
    for (int32_t row = 0; row < matrix.GridHeight(); ++row) {
        for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
            const int index = matrix.indexOf(row, col);
            const TMatrixCell& cell = matrix.CellList[index];
            // A revealed flag can outlast its cell's node, so the type is tested as well.
            if (!revealed.isRevealed(index) || !isRevealable(cell.NodeType))
                continue;
            TMatrixCell& copy = shown.CellList[index];
            copy.NodeType = cell.NodeType;
            copy.NodeNumber = cell.NodeNumber;
            copy.SecurityCode = cell.SecurityCode;
        }
    }
    return shown;
}

} // namespace zelvorn
