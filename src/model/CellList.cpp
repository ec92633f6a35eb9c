#include "CellList.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace zelvorn {

namespace {
uint64_t newListIdentity() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

TCellList::TCellList() : m_list(newListIdentity()) {
    m_cells.reserve(10500);
    m_cells.resize(CellCount);
}

TCellList::TCellList(const TCellList& other)
    : m_cells(other.m_cells), m_list(newListIdentity()) {}

TCellList::TCellList(TCellList&& other) noexcept
    : m_cells(std::move(other.m_cells)), m_list(newListIdentity()) {
    other.m_list = newListIdentity();
}

TCellList& TCellList::operator=(const TCellList& other) {
    m_cells = other.m_cells;
    m_list = newListIdentity();
    return *this;
}

TCellList& TCellList::operator=(TCellList&& other) noexcept {
    m_cells = std::move(other.m_cells);
    m_list = newListIdentity();
    other.m_list = newListIdentity();
    return *this;
}

TMatrixCell& TCellList::at(int index) {
    ++m_changes;
    return const_cast<TMatrixCell&>(static_cast<const TCellList*>(this)->at(index));
}

const TMatrixCell& TCellList::at(int index) const {
    if (index < 0 || index >= CellCount)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return m_cells[static_cast<size_t>(index)];
}

void TCellList::ClearCells() {
    ++m_changes;
    for (TMatrixCell& cell : m_cells)
        cell = TMatrixCell{};
}

} // namespace zelvorn
