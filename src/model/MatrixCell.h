/*
 * Defines the record of one grid cell as a plain value whose default state means empty, so
 * emptiness is a comparison of the whole record.
 */
#pragma once

#include "FixedText.h"

#include <array>
#include <cstdint>

namespace zelvorn {

inline constexpr int MessageCapacity = 63;
inline constexpr int FileNameCapacity = 15;
inline constexpr int FilesPerCell = 6;

// One grid cell. Data-file arrays are indexed 0..5 for files 1..6.
struct TMatrixCell {
    int32_t NodeType = 0;
    // Generation numbers nodes from 1 and gives connectors -1.
    int32_t NodeNumber = 0;
    int32_t ParentType = 0;
    int32_t BackDir = 0;
    std::array<bool, 4> SpareFlags{};
    int32_t FileCount = 0;
    std::array<int32_t, FilesPerCell> FileValue{}; // in hundreds of NY
    std::array<int32_t, FilesPerCell> FileSize{};  // in Mp
    int32_t IceType = 0;
    int32_t IceRating = 0;
    int32_t SecurityRating = 0;
    int32_t SecurityCode = 0;
    TFixedText<MessageCapacity> Message;
    std::array<TFixedText<FileNameCapacity>, FilesPerCell> FileName;

    bool operator==(const TMatrixCell&) const = default;
    // A change to any field, SpareFlags included, makes the cell non-empty.
    bool isEmpty() const { return *this == TMatrixCell{}; }
};

} // namespace zelvorn
