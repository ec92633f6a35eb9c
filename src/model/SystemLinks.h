#pragma once

#include "Matrix.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zelvorn {

constexpr bool isConnector(int32_t nodeType) {
    return nodeType == ntVertConnector || nodeType == ntHorzConnector;
}

// One link of a node: the connector cell beside it and the node beyond, both
// as cell indices, and the direction in which they lie.
struct TLink {
    int Connector = -1;
    int Node = -1;
    TDirection Direction = dirNone;
};

// The links of one cell, at most four, in the order down, left, up, right.
struct TLinks {
    std::array<TLink, 4> Items{};
    int Count = 0;

    const TLink* begin() const { return Items.data(); }
    const TLink* end() const { return Items.data() + Count; }
};

// One direction of the link rule: where its connector and node lie from a cell,
// and the connector's orientation.
struct TLinkStep {
    int32_t Rows = 0;
    int32_t Columns = 0;
    int32_t Connector = ntEmpty;
    TDirection Direction = dirNone;
};

// The link rule's directions in its order: down, left, up, right.
inline constexpr std::array<TLinkStep, 4> LinkSteps{{{1, 0, ntVertConnector, dirDown},
                                                     {0, -1, ntHorzConnector, dirLeft},
                                                     {-1, 0, ntVertConnector, dirUp},
                                                     {0, 1, ntHorzConnector, dirRight}}};

// The link rule: from the cell at (row, col), a connector of the direction's
// orientation in the next cell and a node (any number) in the cell after it.
// The cell itself may be anything; only cells inside the grid are looked at.
TLinks nodeLinks(const TMatrix& matrix, int32_t row, int32_t col);

// The cell indexes of the two nodes a connector joins, first the one above or
// to the left.
struct TConnectorEnds {
    int First;
    int Second;
};

// The nodes the connector at (row, col) joins; nothing when it joins no two
// nodes (or is no connector).
std::optional<TConnectorEnds> connectorEnds(const TMatrix& matrix, int32_t row, int32_t col);

// The cell index of the SAN numbered 1, the root of every walk over the links:
// the first in row-major order when a damaged file has more; -1 when there is none.
int startingSan(const TMatrix& matrix);

// Walks the links breadth-first from the node at `start`, each node's in the
// link rule's order, into the nodes `seen` does not mark yet, marking them;
// `met` is told of each node met, through the link from the node before.
// Returns the nodes in the order met, `start` first.
std::vector<int> walkLinks(const TMatrix& matrix, int start, std::vector<bool>& seen,
                           const std::function<void(int from, const TLink& link)>& met = {});

// How the links lead from the SAN numbered 1 to every node they reach, found
// breadth-first, so each node's chain back to the SAN is a shortest one.
struct TSanReach {
    int San = -1;
    // Per grid cell: the links between it and the SAN, -1 where none lead.
    std::vector<int32_t> Steps;
    // Per grid cell: the node one link nearer the SAN, the first such in the
    // link rule's order where there are more; -1 for the SAN itself and for
    // every cell the links do not reach.
    std::vector<int> Nearer;
    // Per grid cell: the direction in which Nearer lies, dirNone without it.
    std::vector<TDirection> Toward;
    // The nodes reached, in the order the walk met them, the SAN first.
    std::vector<int> Order;

    bool reached(int index) const { return Steps[size_t(index)] >= 0; }
};

// Walks the links from the SAN numbered 1. A node at `without` is walked as if
// it were gone, so what is reached then is what does not need it.
TSanReach reachFromSan(const TMatrix& matrix, int without = -1);

// Gives every node the parent direction the links give it: BackDir toward the
// node one link nearer the SAN numbered 1 (none for the SAN, and where no
// chain leads), and ParentType the type of the node it points at. Nodes whose
// BackDir is already so are left alone. Returns the indices of the cells it changed.
std::vector<int> setTrueBackDirs(TMatrix& matrix);

} // namespace zelvorn
