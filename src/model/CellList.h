#pragma once

#include "MatrixCell.h"
#include "Vocabulary.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace zelvorn {

// The fixed list of CellCount records, read as a grid in row-major order with the
// grid width as row stride. Made once; only ever rewritten in place.
class TCellList {
public:
    // Tells whether a list still holds what it held when the stamp was taken:
    // every non-const access to a record and every assignment gives a new one.
    // A reference or pointer from a non-const access is for writing at once:
    // one written through after a stamp was read goes unseen by that stamp
    // (the generator checks for that in debug builds).
    struct TStamp {
        uint64_t List = 0;
        uint64_t Changes = 0;
        bool operator==(const TStamp&) const = default;
    };

    TCellList();
    TCellList(const TCellList& other);
    TCellList(TCellList&& other) noexcept;
    TCellList& operator=(const TCellList& other);
    TCellList& operator=(TCellList&& other) noexcept;

    // Unchecked access for the hot paths; callers keep the index inside the list.
    TMatrixCell& operator[](int index) {
        ++m_changes;
        return m_cells[static_cast<size_t>(index)];
    }
    const TMatrixCell& operator[](int index) const { return m_cells[static_cast<size_t>(index)]; }

    // Checked access: an index outside 0..CellCount-1 throws std::out_of_range.
    TMatrixCell& at(int index);
    const TMatrixCell& at(int index) const;

    int count() const { return CellCount; }

    // Empties all CellCount records, those outside the grid included.
    void ClearCells();

    TStamp stamp() const { return {m_list, m_changes}; }
    // True while every record is known to be empty: none was handed out for
    // writing, nor copied in, since the list was made or last cleared.
    bool knownEmpty() const { return m_changes == m_emptyAt; }

    // The records only, whatever their stamps.
    bool operator==(const TCellList& other) const;

private:
    struct TFree {
        void operator()(TMatrixCell* cells) const { std::free(cells); }
    };
    // Records in zeroed memory from the system, where every byte zero is the empty
    // record: a new list writes nothing, and the pages a small grid never uses are
    // never touched.
    using TRecords = std::unique_ptr<TMatrixCell[], TFree>;
    static TRecords emptyRecords();

    TRecords m_cells;
    uint64_t m_list;        // unique to this list and to each assignment to it
    uint64_t m_changes = 0; // non-const accesses since
    uint64_t m_emptyAt = 0; // m_changes when the records were last known empty
    static constexpr uint64_t NeverEmpty = UINT64_MAX;
};

} // namespace zelvorn
