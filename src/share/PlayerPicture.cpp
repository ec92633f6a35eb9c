#include "PlayerPicture.h"

#include "model/PlayersView.h"
#include "render/MapExport.h"
#include "render/MapStyle.h"

#include <QBuffer>

namespace zelvorn {

namespace {
constexpr int PictureCellSize = 30;
constexpr int Margin = 1; // empty cells around the revealed ones, so no outline is cut
} // namespace

TMatrix playerMatrix(const TMatrix& matrix, const RevealedCell& revealed, bool showCodes) {
    TRevealSet shownCells;
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index)
        if (revealed(index))
            shownCells.setRevealed(index, true);
    const TPlayersView view = playersView(matrix, shownCells, {showCodes});

    // Only the cells and the grid's size are set: a default record carries no
    // setting, ICE, rating, file or message of the system.
    TMatrix shown;
    shown.Settings = TSettings{};
    const TCellRange& box = view.Revealed;
    if (box.isEmpty()) {
        shown.Settings.GridWidth = 1;
        shown.Settings.GridHeight = 1;
        return shown;
    }
    shown.Settings.GridWidth = box.LastCol - box.FirstCol + 1 + 2 * Margin;
    shown.Settings.GridHeight = box.LastRow - box.FirstRow + 1 + 2 * Margin;
    for (int row = box.FirstRow; row <= box.LastRow; ++row)
        for (int col = box.FirstCol; col <= box.LastCol; ++col)
            shown.cell(row - box.FirstRow + Margin, col - box.FirstCol + Margin) =
                view.Shown.cell(row, col);
    return shown;
}

MapStyle sharedPictureStyle(bool showCodes) {
    // The player window's look, in vector shapes for a browser to scale.
    MapStyle style = MapStyle::player(PictureCellSize, showCodes);
    style.RasterGlyphs = false;
    style.DotPolygonCorners = false;
    return style;
}

QByteArray playerPictureSvg(const TMatrix& matrix, const RevealedCell& revealed, bool showCodes) {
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
