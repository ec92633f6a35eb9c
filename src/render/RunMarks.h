#pragma once

#include "model/Matrix.h"
#include "model/PlayersView.h"
#include "model/Run.h"

#include <QColor>
#include <QString>

#include <map>
#include <vector>

namespace zelvorn {

// A runner's marker: its letter on a badge of its colour.
struct RunnerMarker {
    QString Letter;
    QColor Colour;

    bool operator==(const RunnerMarker&) const = default;
};

// What the map marks on one node.
struct CellMarks {
    bool Visited = false;
    bool BrokenIn = false;
    bool IceBeaten = false;
    bool Crashed = false;
    bool FilesTaken = false; // some of a DS's files copied
    bool Note = false;       // the game master's own line
    std::vector<RunnerMarker> Runners;

    bool operator==(const CellMarks&) const = default;
    bool isEmpty() const { return *this == CellMarks{}; }
};

// The run's marks over a map, by cell index of the grid they are drawn on.
struct RunMarks {
    std::map<int, CellMarks> Cells;
    // The most runners standing on one cell, which decides how far a cell's
    // marks reach beyond it.
    int MostRunners = 0;

    bool operator==(const RunMarks&) const = default;
    bool isEmpty() const { return Cells.empty(); }
    // Adds the marker of a runner standing on `cell`.
    void addRunner(int cell, RunnerMarker marker);
};

// Everything the game master's map marks: every state of every node, the
// notes, every runner on the node it stands on.
RunMarks gameMasterMarks(const TMatrix& matrix, const TRun& run);

// What the players' maps mark, from what they may see and nothing else.
RunMarks playersMarks(const TPlayersView& view);

QColor runnerColour(uint32_t rgb);

} // namespace zelvorn
