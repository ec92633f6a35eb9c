#pragma once

#include "model/Matrix.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace zelvorn {

// Only a damaged matrix file brings these; the cell is still written, its Type value
// without the word that cannot be named. An unknown IceType is written as
// "Unknown ICE <code>" without a warning.
enum class TLtgWarning {
    InvalidExportCode1, // a numbered cell whose NodeType is not a node: no type word
    InvalidExportCode2, // a SecurityCode outside 0..3: no code word
};

// "Invalid Export Code 1" / "Invalid Export Code 2", the source texts of their
// translations in the context "zelvorn::LtgExport".
const char* ltgWarningText(TLtgWarning warning);

// A damaged cell the export met; the export went on after it.
struct TLtgDamage {
    TLtgWarning Warning;
    int32_t NodeNumber;
    bool operator==(const TLtgDamage&) const = default;
};

// The whole .ltg file and what its making met. No value holds CR, LF or NUL,
// which would let a message or a file name start lines of its own: each is
// written as a blank. Saved with SaveFile, which keeps any previous file intact
// on a failure.
struct TLtgText {
    std::string Bytes; // Windows-1252, CR LF line ends
    std::vector<TLtgDamage> Damaged; // in the order met
    // The nodes whose message or data-file names had such characters, ascending.
    std::vector<int32_t> BlankedNodes;
};

TLtgText ltgText(const TMatrix& matrix);

// Tells the user which nodes were changed: "Line breaks and NUL characters were
// written as blanks in the texts of nodes 3, 7."
QString blankedNodesText(const std::vector<int32_t>& nodes);

} // namespace zelvorn
