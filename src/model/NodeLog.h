#pragma once

#include "NodeRolls.h"
#include "Limits.h"
#include "Vocabulary.h"

#include <array>
#include <cstdint>

namespace zelvorn {

// A node made by the current attempt, in a few bytes; cell records are written
// from it only for an attempt whose system is kept.
struct TNodeEntry {
    uint16_t Cell = 0; // in the framed grid of TGrowthGrid
    int16_t NodeNumber = 0;
    int8_t NodeType = 0;
    int8_t ParentType = 0;
    int8_t BackDir = 0;
    int8_t IceType = 0;
    int8_t IceRating = 0;
    int32_t SecurityCode = 0;
    int32_t SecurityRating = 0;
    TDataFiles Files;
};

// The nodes of one attempt in the order they were made. Nodes stand on even
// rows and columns, so a 99 × 99 grid holds at most 50 × 50 of them.
class TNodeLog {
public:
    static constexpr int MaxNodes = ((GridSizeLimits.Max + 1) / 2) * ((GridSizeLimits.Max + 1) / 2);

    void clear() { m_count = 0; }
    // A new entry, empty but for its cell.
    TNodeEntry& add(int cell) {
        TNodeEntry& entry = m_nodes[size_t(m_count++)];
        entry = TNodeEntry{};
        entry.Cell = static_cast<uint16_t>(cell);
        return entry;
    }

    int count() const { return m_count; }
    const TNodeEntry& operator[](int i) const { return m_nodes[size_t(i)]; }
    TNodeEntry& last() { return m_nodes[size_t(m_count - 1)]; }

private:
    std::array<TNodeEntry, MaxNodes> m_nodes{};
    int m_count = 0;
};

} // namespace zelvorn
