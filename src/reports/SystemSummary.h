#pragma once

#include "model/Matrix.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelvorn {

// What a game master wants to know about a system before bringing it to the
// table: its size, its nodes, its ICE, what its data is worth, how deep the CPU lies.
struct TSystemSummary {
    TSettings Settings;
    std::array<int, ntIOP + 1> NodesByType{}; // indexed by node type 1..6
    int Nodes = 0;
    int Connectors = 0;
    int NodesWithIce = 0;
    std::array<int, 3> IceByClass{}; // White, Gray, Black
    int ValuedFiles = 0;             // data files of a DS with a value above 0
    int64_t TotalValue = 0;          // in NY
    // Links between the SAN numbered 1 and the first CPU in row-major order
    // along the shortest chain, as the check counts them; -1 when the system
    // has no CPU or no chain of links leads to it.
    int CpuSteps = -1;
};

TSystemSummary summarizeSystem(const TMatrix& matrix);

// The summary as a few lines of English text.
std::vector<std::string> summaryLines(const TSystemSummary& summary);

} // namespace zelvorn
