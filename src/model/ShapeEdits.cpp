/*
 * Works out structural edits of the grid as lists of cell changes, leaving the matrix itself alone
 * until applyChanges() is called. Each edit first checks its cell and returns a refusal if it
 * cannot go on, then collects new cell contents in a TChangeList. take() comes last: it adds the
 * nodes whose way back has moved and gives the list in index order. Edits that depend on what
 * hangs on the SAN ask reachFromSan() before they choose cells.
 */
#include "ShapeEdits.h"

#include "SystemCheck.h"
#include "SystemLinks.h"

#include <algorithm>
#include <map>

namespace zelvorn {

namespace {

// The changes an edit collects, one per cell, kept in index order.
class TChangeList {
public:
    explicit TChangeList(const TMatrix& matrix) : m_matrix(matrix) {}

    // Compares with the matrix as the edit found it, not with an earlier set(). A later call for
    // the same cell replaces the earlier one, and a cell put back to its old content drops out of
    // the list.
    void set(int index, const TMatrixCell& after) {
        const TMatrixCell& before = m_matrix.CellList[index];
        if (before == after)
            m_changes.erase(index);
        else
            m_changes[index] = {index, before, after};
    }
    void empty(int index) { set(index, TMatrixCell{}); }
    bool none() const { return m_changes.empty(); }

    // The changes, with every node whose way back to the SAN they change
    // pointing along its new way, so that a file written after the edit tells
    // the truth about it.
    std::vector<TCellChange> take() {
        // The ways back depend on the finished shape, so the collected changes are first written
        // into a copy and the directions worked out there.
        TMatrix after = m_matrix;
        for (const auto& [index, change] : m_changes)
            after.CellList[index] = change.After;
        // Going through set() again merges a new direction into a cell that the edit has already
        // changed, keeping one entry per cell with the original Before.
        for (const int index : setTrueBackDirs(after))
            set(index, after.CellList[index]);
        std::vector<TCellChange> changes;
        changes.reserve(m_changes.size());
        for (const auto& [index, change] : m_changes)
            changes.push_back(change);
        return changes;
    }

private:
    // Only a reference: the matrix must outlive the list and stay unchanged while changes are
    // collected.
    const TMatrix& m_matrix;
    std::map<int, TCellChange> m_changes;
};

TShapeEdit refused(TShapeRefusal why) {
    TShapeEdit edit;
    edit.Refusal = why;
    return edit;
}

TMatrixCell connectorCell(int32_t type) {
    TMatrixCell cell;
    cell.NodeType = type;
    cell.NodeNumber = -1;
    return cell;
}

// The grid test comes first, so callers may ask about cells past the edge, such as column -1.
bool isNodeAt(const TMatrix& matrix, int32_t row, int32_t col) {
    return matrix.insideGrid(row, col) && isNode(matrix.cell(row, col).NodeType);
}

// The directions in which Connect finds a node two cells away across an
// empty cell, in the link rule's order.
std::vector<const TLinkStep*> joinableSteps(const TMatrix& matrix, int32_t row, int32_t col) {
    std::vector<const TLinkStep*> steps;
    // For a node at (4,4) and a step of one column right, this wants a node at (4,6) and nothing
    // at (4,5). The far cell is tested first: once it is known to be inside the grid, the cell
    // between is too.
    for (const TLinkStep& step : LinkSteps)
        if (isNodeAt(matrix, row + 2 * step.Rows, col + 2 * step.Columns) &&
            matrix.cell(row + step.Rows, col + step.Columns).NodeType == ntEmpty)
            steps.push_back(&step);
    return steps;
}

// Empties the node at `index` and the connectors that link it to other nodes.
void removeNode(const TMatrix& matrix, int index, TChangeList& changes) {
    // The links are read from the unchanged matrix, so when two linked nodes are both removed
    // their connector is found twice; emptying it again does no harm.
    const int32_t width = matrix.GridWidth();
    changes.empty(index);
    for (const TLink& link : nodeLinks(matrix, index / width, index % width))
        changes.empty(link.Connector);
}

} // namespace

TShapeEdit addNode(const TMatrix& matrix, int32_t row, int32_t col) {
    if (!matrix.insideGrid(row, col))
        return refused(TShapeRefusal::OutsideGrid);
    if (matrix.cell(row, col).NodeType != ntEmpty)
        return refused(TShapeRefusal::CellNotEmpty);
    TShapeEdit edit;
    TChangeList changes(matrix);
    const int index = matrix.indexOf(row, col);
    // Left and right win over above and below: an empty cell with nodes on all four sides becomes
    // a horizontal connector.
    if (isNodeAt(matrix, row, col - 1) && isNodeAt(matrix, row, col + 1)) {
        changes.set(index, connectorCell(ntHorzConnector));
        edit.NodeType = ntHorzConnector;
    } else if (isNodeAt(matrix, row - 1, col) && isNodeAt(matrix, row + 1, col)) {
        changes.set(index, connectorCell(ntVertConnector));
        edit.NodeType = ntVertConnector;
    } else {
        const int32_t highest = matrix.highestNodeNumber();
        // Tested before one is added, so the new number never passes the limit.
        if (highest >= NodeNumberLimits.Max)
            return refused(TShapeRefusal::NoNumberLeft);
        TMatrixCell node;
        node.NodeType = ntSPU;
        node.NodeNumber = highest + 1;
        node.SecurityCode = matrix.Settings.SystemCode;
        node.SecurityRating = matrix.Settings.SystemRating;
        changes.set(index, node);
        edit.NodeType = ntSPU;
        edit.Number = node.NodeNumber;
    }
    edit.Changes = changes.take();
    return edit;
}

TShapeEdit connectNode(const TMatrix& matrix, int32_t row, int32_t col,
                       std::optional<TDirection> toward) {
    if (!matrix.insideGrid(row, col))
        return refused(TShapeRefusal::OutsideGrid);
    if (!isNode(matrix.cell(row, col).NodeType))
        return refused(TShapeRefusal::NotANode);
    TShapeEdit edit;
    TChangeList changes(matrix);
    // Without a direction every joinable neighbour gets a connector. With one, the other steps are
    // skipped, and if that direction is not joinable the edit ends as NothingToJoin.
    for (const TLinkStep* step : joinableSteps(matrix, row, col)) {
        if (toward && step->Direction != *toward)
            continue;
        changes.set(matrix.indexOf(row + step->Rows, col + step->Columns),
                    connectorCell(step->Connector));
        edit.Numbers.push_back(matrix.cell(row + 2 * step->Rows, col + 2 * step->Columns).NodeNumber);
    }
    if (changes.none())
        return refused(TShapeRefusal::NothingToJoin);
    edit.Changes = changes.take();
    edit.NodeType = matrix.cell(row, col).NodeType;
    edit.Number = matrix.cell(row, col).NodeNumber;
    return edit;
}

std::vector<TConnectCandidate> connectCandidates(const TMatrix& matrix, int32_t row, int32_t col) {
    if (!isNodeAt(matrix, row, col))
        return {};
    const TSanReach reach = reachFromSan(matrix);
    const bool linked = reach.reached(matrix.indexOf(row, col));
    std::vector<TConnectCandidate> candidates;
    for (const TLinkStep* step : joinableSteps(matrix, row, col)) {
        TConnectCandidate candidate;
        candidate.Direction = step->Direction;
        candidate.Node = matrix.indexOf(row + 2 * step->Rows, col + 2 * step->Columns);
        candidate.NodeType = matrix.CellList[candidate.Node].NodeType;
        candidate.Number = matrix.CellList[candidate.Node].NodeNumber;
        // True when exactly one of the two nodes is reached from the SAN now. If both are, the
        // connector would only close a loop; if neither is, the pair stays cut off.
        candidate.JoinsToSan = reach.reached(candidate.Node) != linked;
        candidates.push_back(candidate);
    }
    // A stable partition keeps the link rule's order inside both groups.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](const TConnectCandidate& c) { return c.JoinsToSan; });
    return candidates;
}

TShapeEdit deleteCell(const TMatrix& matrix, int32_t row, int32_t col) {
    if (!matrix.insideGrid(row, col))
        return refused(TShapeRefusal::OutsideGrid);
    const TMatrixCell& cell = matrix.cell(row, col);
    if (cell.NodeType == ntEmpty)
        return refused(TShapeRefusal::NothingToDelete);
    TShapeEdit edit;
    TChangeList changes(matrix);
    if (isNode(cell.NodeType)) {
        removeNode(matrix, matrix.indexOf(row, col), changes);
        edit.Numbers.push_back(cell.NodeNumber);
    } else {
        changes.empty(matrix.indexOf(row, col));
    }
    edit.NodeType = cell.NodeType;
    edit.Number = cell.NodeNumber;
    edit.Changes = changes.take();
    return edit;
}

TShapeEdit deleteBranch(const TMatrix& matrix, int32_t row, int32_t col) {
    if (!matrix.insideGrid(row, col))
        return refused(TShapeRefusal::OutsideGrid);
    const TMatrixCell& cell = matrix.cell(row, col);
    if (!isNode(cell.NodeType))
        return refused(TShapeRefusal::NotANode);
    const int index = matrix.indexOf(row, col);
    const TSanReach all = reachFromSan(matrix);
    // Everything the SAN reaches hangs on it, so it is refused here; deleteCell() has no such
    // check.
    if (index == all.San)
        return refused(TShapeRefusal::StartingSan);
    // What the SAN still reaches with the node gone does not need it; the rest
    // of what it reached hangs on the node alone.
    const TSanReach without = reachFromSan(matrix, index);
    TShapeEdit edit;
    TChangeList changes(matrix);
    removeNode(matrix, index, changes);
    edit.Numbers.push_back(cell.NodeNumber);
    for (int other = 0; other < int(all.Steps.size()); ++other) {
        // Nodes the SAN did not reach before the edit are left alone. In a chain 1-2-3-4, deleting
        // at 2 takes 3 and 4 along; if 4 is also linked to 1, both stay, since 3 is then reached
        // through 4.
        if (other == index || !all.reached(other) || without.reached(other))
            continue;
        removeNode(matrix, other, changes);
        edit.Numbers.push_back(matrix.CellList[other].NodeNumber);
    }
    // The chosen node stays in front; only the nodes that go with it are sorted.
    std::sort(edit.Numbers.begin() + 1, edit.Numbers.end());
    edit.NodeType = cell.NodeType;
    edit.Number = cell.NodeNumber;
    edit.Changes = changes.take();
    return edit;
}

TShapeEdit renumberNodes(const TMatrix& matrix) {
    const TSanReach reach = reachFromSan(matrix);
    const int cells = int(reach.Steps.size());
    // Breadth-first order is the order of the steps, ties broken by the order
    // in which the walk reached them.
    std::vector<int> order = reach.Order;
    // Nodes the SAN does not reach follow in row-major order, so each node is in the list once and
    // gets its own number.
    for (int index = 0; index < cells; ++index)
        if (isNode(matrix.CellList[index].NodeType) && !reach.reached(index))
            order.push_back(index);
    TShapeEdit edit;
    TChangeList changes(matrix);
    int32_t number = 0;
    for (const int index : order) {
        TMatrixCell renumbered = matrix.CellList[index];
        renumbered.NodeNumber = ++number;
        changes.set(index, renumbered);
    }
    if (changes.none())
        return refused(TShapeRefusal::AlreadyInOrder);
    edit.Changes = changes.take();
    // The last number given, which is also the count of nodes.
    edit.Number = number;
    return edit;
}

// Each cell occurs once in a list from take(), so the order of writing does not matter. An index
// outside the cell list throws, with the changes before it already written.
void applyChanges(TMatrix& matrix, const std::vector<TCellChange>& changes) {
    for (const TCellChange& change : changes)
        matrix.CellList.at(change.Index) = change.After;
}

void revertChanges(TMatrix& matrix, const std::vector<TCellChange>& changes) {
    for (const TCellChange& change : changes)
        matrix.CellList.at(change.Index) = change.Before;
}

} // namespace zelvorn
