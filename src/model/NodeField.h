#pragma once

#include "Limits.h"
#include "MatrixCell.h"

#include <cstdint>
#include <string>
#include <variant>

namespace zelvorn {

// The fields of a node that can be changed one at a time, each on its own,
// without rolling or rewriting anything else of the cell.
enum class TNodeField {
    NodeType,
    NodeNumber,
    SecurityCode,
    SecurityRating,
    IceType,
    IceRating,
    Message,
    FileName,
    FileSize,
    FileValue,
};

// One field of a cell; `File` (0..5) tells which data file for the file fields.
struct TNodeFieldRef {
    TNodeField Field = TNodeField::NodeType;
    int File = 0;
    bool operator==(const TNodeFieldRef&) const = default;
};

// A number as the cell stores it (FileValue in hundreds), or a text as
// Windows-1252 bytes.
using TNodeFieldValue = std::variant<int32_t, std::string>;

bool isTextField(TNodeField field);

// What a number field may hold: a node's kind stays a node's, its number one
// the check accepts, codes and ratings
// keep the Cell Properties limits, file values (in hundreds) and sizes what
// those boxes accept, the ICE rating what the matrix file keeps.
TLimits nodeFieldLimits(TNodeField field);

// How many bytes a text field holds.
int nodeFieldCapacity(TNodeField field);

TNodeFieldValue nodeFieldValue(const TMatrixCell& cell, TNodeFieldRef ref);

// False for a value of the wrong kind, a number outside the field's limits, a
// text longer than the field or a file outside 0..5.
bool nodeFieldAllows(TNodeFieldRef ref, const TNodeFieldValue& value);

// Puts `value` into the field unchecked, as undo puts back what a damaged file
// brought; a text is cut to the field. Does nothing for a value of the wrong kind.
void assignNodeFieldValue(TMatrixCell& cell, TNodeFieldRef ref, const TNodeFieldValue& value);

} // namespace zelvorn
