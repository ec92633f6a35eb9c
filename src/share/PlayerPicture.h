#pragma once

#include "model/Matrix.h"
#include "model/Run.h"
#include "render/MapExport.h"
#include "render/MapStyle.h"

#include <QByteArray>

#include <functional>

namespace zelvorn {

// Whether the players have been shown the cell at a cell-list index.
using RevealedCell = std::function<bool(int index)>;

// What the players may learn of a system and nothing more: the revealed nodes
// and connectors with their type and number (and their security code when
// `showCodes`), moved into a grid just large enough for them plus one empty
// cell around, so that neither the hidden cells nor the system's size or place
// in its grid can be read from it. Nothing revealed gives an empty 1 x 1 grid.
TMatrix playerMatrix(const TMatrix& matrix, const RevealedCell& revealed, bool showCodes);

// What the players' picture shows of a system and its run: playerMatrix's
// cells, with the marks and runners of the revealed nodes moved along, and
// the alert clock while the game master shows it.
struct PlayerPicture {
    TMatrix Cells;
    RunOverlay Run;
};
PlayerPicture playerPicture(const TMatrix& matrix, const TRun& run, bool showCodes);

// How the shared picture draws: the player window's style in vector shapes.
MapStyle sharedPictureStyle(bool showCodes);

// The players' picture as SVG text: playerPicture drawn whole.
QByteArray playerPictureSvg(const TMatrix& matrix, const TRun& run, bool showCodes);
// The same for revealed cells and nothing else of a run.
QByteArray playerPictureSvg(const TMatrix& matrix, const RevealedCell& revealed, bool showCodes);

} // namespace zelvorn
