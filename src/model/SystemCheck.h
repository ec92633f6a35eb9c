#pragma once

#include "Limits.h"
#include "Matrix.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelvorn {

// A node's number: positive, and kept by the matrix file as it is.
inline constexpr TLimits NodeNumberLimits{1, StoredNumberLimits.Max};

enum class TProblemKind {
    NoStartingSan, // no SAN numbered 1
    NoCpu,
    ExtraCpu,         // a CPU besides the first
    Unreached,        // a node the SAN numbered 1 does not reach through links
    LooseConnector,   // a connector that does not join two nodes
    DuplicateNumber,  // a node whose number an earlier node has
    NumberOutOfRange, // a node number outside 1 … 32767
    UnknownType,      // a cell that is no node, connector or empty cell
    CpuTooNear,       // the CPU fewer links from the SAN than the minimal steps
    Loop,             // a connector that closes a loop, with the nodes of its shortest
    MoreLoops,        // how many more connectors close loops than are named one by one
};

// How many connectors that close loops the check names one by one.
inline constexpr int MostLoopsNamed = 20;

enum class TProblemSeverity { Error, Warning };

// One thing wrong with a system, at the cell it names.
struct TSystemProblem {
    TProblemKind Kind;
    TProblemSeverity Severity = TProblemSeverity::Error;
    int32_t Row = 0;
    int32_t Col = 0;
    // The number of the node at that cell; nothing for any other cell.
    std::optional<int32_t> Node;
    // One short English line, with the node's number where it has one.
    std::string Text;
    // What the line names besides its wording, in its order (the node, the
    // other node or place, the counts), for a window to word it in its language.
    std::vector<std::string> Values;

    bool operator==(const TSystemProblem&) const = default;
};

// What keeps the system from being one the links hold together: the problems
// of the whole system first (at the SAN numbered 1, or the first cell), then
// those of single cells in row-major order. Empty for a generated system.
std::vector<TSystemProblem> checkSystem(const TMatrix& matrix);

// True when any problem is an error, not just a warning.
bool hasErrors(const std::vector<TSystemProblem>& problems);

} // namespace zelvorn
