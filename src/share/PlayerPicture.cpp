#include "PlayerPicture.h"

#include "model/RevealSet.h"
#include "model/Vocabulary.h"
#include "render/MapExport.h"
#include "render/MapStyle.h"

#include <QBuffer>

#include <algorithm>

namespace zelvorn {

namespace {
constexpr int PictureCellSize = 30;
constexpr int Margin = 1; // empty cells around the revealed ones, so no outline is cut
} // namespace

TMatrix playerMatrix(const TMatrix& matrix, const TRevealedCell& revealed, bool showCodes) {
    int firstRow = matrix.GridHeight(), lastRow = -1;
    int firstCol = matrix.GridWidth(), lastCol = -1;
    for (int row = 0; row < matrix.GridHeight(); ++row)
        for (int col = 0; col < matrix.GridWidth(); ++col) {
            const int index = matrix.indexOf(row, col);
            if (!revealed(index) || !isRevealable(matrix.CellList[index].NodeType))
                continue;
            firstRow = std::min(firstRow, row);
            lastRow = std::max(lastRow, row);
            firstCol = std::min(firstCol, col);
            lastCol = std::max(lastCol, col);
        }

    // Only the cells and the grid's size are set: a default record carries no
    // setting, ICE, rating, file or message of the system.
    TMatrix shown;
    shown.Settings = TSettings{};
    if (lastRow < 0) {
        shown.Settings.GridWidth = 1;
        shown.Settings.GridHeight = 1;
        return shown;
    }
    shown.Settings.GridWidth = lastCol - firstCol + 1 + 2 * Margin;
    shown.Settings.GridHeight = lastRow - firstRow + 1 + 2 * Margin;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col) {
            const int index = matrix.indexOf(row, col);
            const TMatrixCell& cell = matrix.CellList[index];
            if (!revealed(index) || !isRevealable(cell.NodeType))
                continue;
            TMatrixCell& copy = shown.cell(row - firstRow + Margin, col - firstCol + Margin);
            copy.NodeType = cell.NodeType;
            if (isNode(cell.NodeType)) {
                copy.NodeNumber = cell.NodeNumber;
                copy.SecurityCode = showCodes ? cell.SecurityCode : 0;
            }
        }
    return shown;
}

MapStyle sharedPictureStyle(bool showCodes) {
    // The player window's look, in vector shapes for a browser to scale.
    MapStyle style = MapStyle::player(PictureCellSize, showCodes);
    style.RasterGlyphs = false;
    style.DotPolygonCorners = false;
    return style;
}

QByteArray playerPictureSvg(const TMatrix& matrix, const TRevealedCell& revealed, bool showCodes) {
    const TMatrix shown = playerMatrix(matrix, revealed, showCodes);
    const MapStyle style = sharedPictureStyle(showCodes);
    const QRect area(0, 0, shown.GridWidth() * style.CellSize, shown.GridHeight() * style.CellSize);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MapImageWriter writer;
    writer.writeSvg(shown, style, area, buffer);
    return buffer.buffer();
}

} // namespace zelvorn
