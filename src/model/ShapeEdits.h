#pragma once

#include "Matrix.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zelvorn {

// One cell as an edit found it and as the edit leaves it.
struct TCellChange {
    int Index = -1;
    TMatrixCell Before;
    TMatrixCell After;
};

// Why a structural edit changed nothing.
enum class TShapeRefusal {
    None,
    OutsideGrid,
    CellNotEmpty,    // Add Node on a node or connector
    NoNumberLeft,    // Add Node when the highest number is already the last one
    NotANode,        // Connect or Delete Branch on anything but a node
    NothingToJoin,   // Connect with no node two cells away across an empty cell
    NothingToDelete, // Delete on an empty cell
    StartingSan,     // Delete Branch on the SAN numbered 1
    AlreadyInOrder,  // Renumber with every number already as it would give
};

// What a structural edit did, computed without changing the matrix: the
// changed cells in ascending index, so that applying and reverting them makes
// the edit and takes it back exactly. Every node whose shortest way back to
// the SAN numbered 1 the edit changes is among them, with BackDir and
// ParentType along its new way (see setTrueBackDirs).
struct TShapeEdit {
    TShapeRefusal Refusal = TShapeRefusal::None;
    std::vector<TCellChange> Changes;
    // The type of the cell the edit is about as it leaves it (Add Node) or
    // found it (Delete), and its number.
    int32_t NodeType = ntEmpty;
    int32_t Number = 0;
    // Connect: the numbers of the nodes joined. Delete and Delete Branch: the
    // numbers of the nodes removed.
    std::vector<int32_t> Numbers;

    bool changes() const { return !Changes.empty(); }
};

// "Add Node" on the empty cell at (row, col): the connector that joins the
// nodes left and right of it (or else above and below), or a plain SPU
// numbered one above the highest number with the system's code and rating.
TShapeEdit addNode(const TMatrix& matrix, int32_t row, int32_t col);

// "Connect" the node at (row, col) to every node two cells away whose cell
// between is empty, through a new connector there; with `toward`, only to the
// node in that direction.
TShapeEdit connectNode(const TMatrix& matrix, int32_t row, int32_t col,
                       std::optional<TDirection> toward = std::nullopt);

// A node that Connect can join the node at a cell to.
struct TConnectCandidate {
    TDirection Direction = dirNone;
    int Node = -1; // its cell index
    int32_t NodeType = ntEmpty;
    int32_t Number = 0;
    // Joining it links to the SAN numbered 1 what is not linked to it now:
    // the node at the cell or this one.
    bool JoinsToSan = false;

    bool operator==(const TConnectCandidate&) const = default;
};

// The nodes Connect would join the node at (row, col) to: those that join
// something to the SAN numbered 1 first, each group in the link rule's order.
// Empty for a cell that is no node.
std::vector<TConnectCandidate> connectCandidates(const TMatrix& matrix, int32_t row, int32_t col);

// "Delete": a node goes with the connectors that link it to other nodes; a
// connector (or any other cell that is not empty) goes alone.
TShapeEdit deleteCell(const TMatrix& matrix, int32_t row, int32_t col);

// "Delete Branch": the node at (row, col) and every node that the SAN
// numbered 1 reaches only through it, with the connectors that link them.
TShapeEdit deleteBranch(const TMatrix& matrix, int32_t row, int32_t col);

// "Renumber Nodes": 1, 2, 3 … breadth-first along the links from the SAN
// numbered 1, then the nodes it does not reach in row-major order.
TShapeEdit renumberNodes(const TMatrix& matrix);

// Writes the changes' After (apply) or Before (revert) into the matrix.
void applyChanges(TMatrix& matrix, const std::vector<TCellChange>& changes);
void revertChanges(TMatrix& matrix, const std::vector<TCellChange>& changes);

} // namespace zelvorn
