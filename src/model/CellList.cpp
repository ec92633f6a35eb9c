/*
 * Holds the fixed array of records and the counters that let callers notice a possible change.
 * m_list gets a fresh number at each construction and assignment, on the moved-from side too, and
 * m_changes counts non-const accesses, so equal counts in two lists do not make equal stamps. The
 * records are known to be empty while m_emptyAt equals m_changes.
 */
#include "CellList.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace zelvorn {

namespace {
uint64_t newListIdentity() {
    static std::atomic<uint64_t> next{1};
    // Relaxed order is enough: the numbers only have to differ, and they guard no other memory.
    return next.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

// calloc gives records that exist without construction (C++20 implicit object
// creation), since a record is a plain aggregate.
static_assert(std::is_aggregate_v<TMatrixCell> && std::is_trivially_copyable_v<TMatrixCell> &&
              std::is_trivially_destructible_v<TMatrixCell>);

TCellList::TRecords TCellList::emptyRecords() {
    auto* cells = static_cast<TMatrixCell*>(std::calloc(CellCount, sizeof(TMatrixCell)));
    if (!cells)
        throw std::bad_alloc();
    return TRecords(cells);
}

TCellList::TCellList() : m_cells(emptyRecords()), m_list(newListIdentity()) {}

// The new list's m_changes starts at 0, so an m_emptyAt of 0 carries the known emptiness over and
// NeverEmpty denies it.
TCellList::TCellList(const TCellList& other)
    : m_cells(emptyRecords()), m_list(newListIdentity()),
      m_emptyAt(other.knownEmpty() ? 0 : NeverEmpty) {
    std::copy_n(other.m_cells.get(), CellCount, m_cells.get());
}

TCellList::TCellList(TCellList&& other) noexcept
    : m_cells(std::move(other.m_cells)), m_list(newListIdentity()),
      m_emptyAt(other.knownEmpty() ? 0 : NeverEmpty) {
    // The source is left without records, and its new identity makes earlier stamps of it fail.
    other.m_list = newListIdentity();
}

TCellList& TCellList::operator=(const TCellList& other) {
    // A moved-from list has no records and needs new ones before it can be copied into.
    if (!m_cells)
        m_cells = emptyRecords();
    if (this != &other)
        std::copy_n(other.m_cells.get(), CellCount, m_cells.get());
    m_list = newListIdentity();
    // m_changes runs on through an assignment, so emptiness is tied to its present value, not to
    // 0.
    m_emptyAt = other.knownEmpty() ? m_changes : NeverEmpty;
    return *this;
}

TCellList& TCellList::operator=(TCellList&& other) noexcept {
    m_emptyAt = other.knownEmpty() ? m_changes : NeverEmpty;
    m_cells = std::move(other.m_cells);
    m_list = newListIdentity();
    other.m_list = newListIdentity();
    return *this;
}

TMatrixCell& TCellList::at(int index) {
    // Access counts, not writing: with both counters at 3, a mere read through a non-const list
    // makes m_changes 4 and ends knownEmpty().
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
    std::fill_n(m_cells.get(), CellCount, TMatrixCell{});
    // Set after the increment, so older stamps fail while the list is known to be empty again.
    m_emptyAt = m_changes;
}

bool TCellList::operator==(const TCellList& other) const {
    return std::equal(m_cells.get(), m_cells.get() + CellCount, other.m_cells.get());
}

} // namespace zelvorn
