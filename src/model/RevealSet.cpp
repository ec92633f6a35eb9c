/*
 * Stores one shown-or-hidden flag per cell and turns the flags back into a list of indices when
 * asked.
 */
#include "RevealSet.h"

#include <algorithm>
#include <stdexcept>

namespace zelvorn {

void TRevealSet::setRevealed(int index, bool revealed) {
    // Checked before the write because the vector's own operator[] does not check its range.
    if (index < 0 || index >= CellCount)
        throw std::out_of_range("reveal index outside the cell list");
    m_revealed[size_t(index)] = revealed;
}

void TRevealSet::hideAll() {
    std::fill(m_revealed.begin(), m_revealed.end(), false);
}

std::vector<int> TRevealSet::revealedCells() const {
    std::vector<int> cells;
    for (int index = 0; index < CellCount; ++index)
        if (m_revealed[size_t(index)])
            cells.push_back(index);
    return cells;
}

bool TRevealSet::isEmpty() const {
    return std::find(m_revealed.begin(), m_revealed.end(), true) == m_revealed.end();
}

} // namespace zelvorn
