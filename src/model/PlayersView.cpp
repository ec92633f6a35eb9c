#include "PlayersView.h"

namespace zelvorn {

TPlayersView playersView(const TMatrix& matrix, const TRevealSet& revealed,
                         const TPlayerOptions& options) {
    TPlayersView view;
    view.Shown.Settings.GridWidth = matrix.GridWidth();
    view.Shown.Settings.GridHeight = matrix.GridHeight();
    view.Revealed = {matrix.GridHeight(), -1, matrix.GridWidth(), -1};
    for (int32_t row = 0; row < matrix.GridHeight(); ++row) {
        for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
            const int index = matrix.indexOf(row, col);
            const TMatrixCell& cell = matrix.CellList[index];
            if (!revealed.isRevealed(index) || !isRevealable(cell.NodeType))
                continue;
            view.Revealed.include(row, col);
            TMatrixCell& shown = view.Shown.CellList[index];
            shown.NodeType = cell.NodeType;
            if (isNode(cell.NodeType)) {
                shown.NodeNumber = cell.NodeNumber;
                shown.SecurityCode = options.ShowCodes ? cell.SecurityCode : scBlue;
            }
        }
    }
    return view;
}

} // namespace zelvorn
