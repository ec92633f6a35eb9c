#pragma once

#include "Vocabulary.h"

#include <cstdint>
#include <vector>

namespace zelvorn {

// True for the cells the players can be shown: nodes and connectors.
constexpr bool isRevealable(int32_t nodeType) {
    return isNode(nodeType) || nodeType == ntVertConnector || nodeType == ntHorzConnector;
}

// Which cells the players have been shown, indexed as the cell list. A new
// system starts with every cell hidden.
class TRevealSet {
public:
    TRevealSet() : m_revealed(CellCount, false) {}

    // False for an index outside the cell list.
    bool isRevealed(int index) const {
        return index >= 0 && index < CellCount && m_revealed[size_t(index)];
    }
    // Throws std::out_of_range for an index outside the cell list.
    void setRevealed(int index, bool revealed);
    void hideAll();
    // The revealed indices, in ascending order.
    std::vector<int> revealedCells() const;
    bool isEmpty() const;

    bool operator==(const TRevealSet&) const = default;

private:
    std::vector<bool> m_revealed;
};

} // namespace zelvorn
