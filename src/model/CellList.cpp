#include "CellList.h"

#include <stdexcept>
#include <string>

namespace zelvorn {

TCellList::TCellList() {
    m_cells.reserve(10500);
    m_cells.resize(CellCount);
}

TMatrixCell& TCellList::at(int index) {
    return const_cast<TMatrixCell&>(static_cast<const TCellList*>(this)->at(index));
}

const TMatrixCell& TCellList::at(int index) const {
    if (index < 0 || index >= CellCount)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return m_cells[static_cast<size_t>(index)];
}

void TCellList::ClearCells() {
    for (TMatrixCell& cell : m_cells)
        cell = TMatrixCell{};
}

} // namespace zelvorn
