#include "PlayerPicture.h"

#include "model/PlayersView.h"
#include "render/MapExport.h"
#include "render/MapStyle.h"

#include <QBuffer>
#include <QCoreApplication>

namespace zelvorn {

namespace {
constexpr int PictureCellSize = 30;
constexpr int Margin = 1; // empty cells around the revealed ones, so no outline is cut

TRun revealedOnly(const TMatrix& matrix, const RevealedCell& revealed) {
    TRun run;
    run.Runners.clear();
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index)
        if (revealed(index))
            run.Revealed.setRevealed(index, true);
    return run;
}

// The revealed block of `view` with a margin around it, as a grid of its own;
// `moved` tells where a cell of the system's grid lands in it.
TMatrix cropped(const TPlayersView& view, const std::function<void(int, int)>& moved = {}) {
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
    const int systemWidth = view.Shown.GridWidth();
    for (int row = box.FirstRow; row <= box.LastRow; ++row)
        for (int col = box.FirstCol; col <= box.LastCol; ++col) {
            const int target =
                shown.indexOf(row - box.FirstRow + Margin, col - box.FirstCol + Margin);
            shown.CellList[target] = view.Shown.cell(row, col);
            if (moved)
                moved(row * systemWidth + col, target);
        }
    return shown;
}

struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::SharedPage)
};
} // namespace

TMatrix playerMatrix(const TMatrix& matrix, const RevealedCell& revealed, bool showCodes) {
    return cropped(playersView(matrix, revealedOnly(matrix, revealed), {showCodes}));
}

PlayerPicture playerPicture(const TMatrix& matrix, const TRun& run, bool showCodes) {
    const TPlayersView view = playersView(matrix, run, {showCodes});
    const RunMarks marks = playersMarks(view);
    PlayerPicture picture;
    picture.Run.Marks.MostRunners = marks.MostRunners;
    picture.Cells = cropped(view, [&](int from, int to) {
        const auto found = marks.Cells.find(from);
        if (found != marks.Cells.end())
            picture.Run.Marks.Cells.emplace(to, found->second);
    });
    if (view.Clock)
        picture.Run.Clock =
            alertClockPicture(*view.Clock, Words::tr("Round %1").arg(view.Clock->Round));
    return picture;
}

MapStyle sharedPictureStyle(bool showCodes) {
    // The player window's look, in vector shapes for a browser to scale.
    MapStyle style = MapStyle::player(PictureCellSize, showCodes);
    style.RasterGlyphs = false;
    style.DotPolygonCorners = false;
    return style;
}

QByteArray playerPictureSvg(const TMatrix& matrix, const TRun& run, bool showCodes) {
    const PlayerPicture picture = playerPicture(matrix, run, showCodes);
    const MapStyle style = sharedPictureStyle(showCodes);
    const QRect area(0, 0, picture.Cells.GridWidth() * style.CellSize,
                     picture.Cells.GridHeight() * style.CellSize);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MapImageWriter writer;
    writer.writeSvg(picture.Cells, style, area, buffer,
                    picture.Run.isEmpty() ? nullptr : &picture.Run);
    return buffer.buffer();
}

QByteArray playerPictureSvg(const TMatrix& matrix, const RevealedCell& revealed, bool showCodes) {
    return playerPictureSvg(matrix, revealedOnly(matrix, revealed), showCodes);
}

} // namespace zelvorn
