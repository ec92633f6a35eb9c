#pragma once

#include "render/MapStyle.h"

#include <QColor>
#include <QString>

namespace zelvorn {

// What a map view shows and how it behaves: all that the game master's map
// and the players' map differ in.
struct MapViewPolicy {
    enum class Cells {
        Every,       // every cell of the system
        PlayersView, // only what the players may see (playersView)
    };

    QString ObjectName;
    Cells Shows = Cells::Every;
    // The style at a cell size, with or without the security codes' colours
    // where the style can leave them out, labels in the window's text colour.
    MapStyle (*Style)(int cellSize, bool codeColours, const QColor& windowText) = nullptr;
    // Takes the pointer (the focus rectangle, the cell under it, the buttons)
    // and the keyboard focus, frames the document's selected cell and is known
    // to screen readers as "Map".
    bool Interactive = false;
    // The map in the middle of the room the surface leaves, instead of its
    // corner at the surface's.
    bool Centred = false;
    // A changed cell or a new system repaints the whole surface before the
    // change returns (the game master's map ends every edit so); else only
    // what the cell reaches is repainted, later.
    bool RepaintsAtOnce = false;

    // The game master's map: every cell in the screen style, taking the
    // pointer and the keys, its corner at the surface's.
    static MapViewPolicy gameMaster();
    // The players' map: what they may see in the player style, centred,
    // taking no pointer.
    static MapViewPolicy players();
};

} // namespace zelvorn
