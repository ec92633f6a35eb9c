#pragma once

#include "CellRange.h"
#include "Matrix.h"
#include "RevealSet.h"
#include "Run.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zelvorn {

// How the game master lets the players' screens show the system.
struct TPlayerOptions {
    bool ShowCodes = false; // the nodes' security codes
    // The run's events the players may know, for their recap; the pictures
    // leave them out.
    bool WithEvents = false;
};

// A DS's file the runners copied, as the players know it.
struct TShownFile {
    int File = 0;     // 1..6
    std::string Name; // Windows-1252, as the cell holds it
    int64_t Worth = 0; // NY

    bool operator==(const TShownFile&) const = default;
};

// The marks the players see on a revealed node.
struct TShownMarks {
    bool Visited = false;
    bool BrokenIn = false;
    bool Crashed = false;
    bool IceBeaten = false; // never which ICE, nor its rating
    std::vector<TShownFile> Copied; // never the files not copied, nor the erased ones

    bool operator==(const TShownMarks&) const = default;
};

// A runner, whose marker stands on its node while that node is revealed.
struct TShownRunner {
    std::string Name;
    std::string Letter;
    uint32_t Colour = 0;
    int Cell = -1; // -1 when it stands nowhere the players can see

    bool operator==(const TShownRunner&) const = default;
};

struct TShownClock {
    int32_t Alert = 0;
    int32_t Peak = 0;
    int32_t Round = 1;
    TAlertClock Clock;

    bool operator==(const TShownClock&) const = default;
};

// What the players may see of a system and its run, and nothing more.
struct TPlayersView {
    // The system's grid with the revealed nodes and connectors alone: a node
    // keeps its type, its number and, when shown, its security code (else
    // scBlue); a connector its type. Every other cell and every other field is
    // empty, and of the settings only the grid's size is kept.
    TMatrix Shown;
    // The smallest block holding every revealed node and connector; empty
    // while none is revealed.
    TCellRange Revealed;
    // The revealed nodes with a mark, by cell.
    std::map<int, TShownMarks> Marks;
    std::vector<TShownRunner> Runners;
    // The alert clock and the round, only while the game master shows them.
    std::optional<TShownClock> Clock;
    // With WithEvents: the events about revealed nodes, and those of the clock
    // and the round while shown, stripped as the nodes are (no ratings, no ICE,
    // no erased files); never notes or the game master's own lines. Their
    // Round is 0 while the round is not shown.
    std::vector<TRunEvent> Events;
};

// The one rule for everything the players are given: the player window, the
// player map export, the shared page and the players' recap.
TPlayersView playersView(const TMatrix& matrix, const TRun& run, const TPlayerOptions& options);
// The same for revealed cells and nothing else of a run.
TPlayersView playersView(const TMatrix& matrix, const TRevealSet& revealed,
                         const TPlayerOptions& options);

} // namespace zelvorn
