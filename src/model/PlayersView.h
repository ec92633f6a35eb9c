#pragma once

#include "CellRange.h"
#include "Matrix.h"
#include "RevealSet.h"

namespace zelvorn {

// How the game master lets the players' screens show the system.
struct TPlayerOptions {
    bool ShowCodes = false; // the nodes' security codes
};

// What the players may see of a system, and nothing more.
struct TPlayersView {
    // The system's grid with the revealed nodes and connectors alone: a node
    // keeps its type, its number and, when shown, its security code (else
    // scBlue); a connector its type. Every other cell and every other field is
    // empty, and of the settings only the grid's size is kept.
    TMatrix Shown;
    // The smallest block holding every revealed node and connector; empty
    // while none is revealed.
    TCellRange Revealed;
};

// The one rule for every picture the players are given: the player window,
// the player map export and the shared page.
TPlayersView playersView(const TMatrix& matrix, const TRevealSet& revealed,
                         const TPlayerOptions& options);

} // namespace zelvorn
