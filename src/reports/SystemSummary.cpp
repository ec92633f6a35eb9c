/*
 * Turns a matrix into figures a game master can read, then into English lines. summarizeSystem
 * makes one row-major pass over the grid, adding to the counters of a TSystemSummary, and takes
 * the CPU's distance from a reach computed beforehand by reachFromSan. summaryLines works from
 * that summary alone, so it needs no matrix.
 */
#include "SystemSummary.h"

#include "model/SystemLinks.h"
#include "model/Vocabulary.h"

namespace zelvorn {

namespace {

// Inserts commas from the right, so the positions still to come don't shift: 1234567 gets one at
// 4, then at 1, giving 1,234,567. The lower bound is 1 for a negative number, which keeps a comma
// from landing straight after the minus sign: -123456 becomes -123,456.
std::string grouped(int64_t value) {
    std::string digits = std::to_string(value);
    for (int at = int(digits.size()) - 3; at > (value < 0 ? 1 : 0); at -= 3)
        digits.insert(size_t(at), ",");
    return digits;
}

} // namespace

TSystemSummary summarizeSystem(const TMatrix& matrix) {
    TSystemSummary summary;
    summary.Settings = matrix.Settings;
    const TSanReach reach = reachFromSan(matrix);
    // The first CPU is the system's, as the check counts any other as extra.
    bool firstCpu = false;
    for (int32_t row = 0; row < matrix.GridHeight(); ++row) {
        for (int32_t col = 0; col < matrix.GridWidth(); ++col) {
            const TMatrixCell& cell = matrix.cell(row, col);
            // Connectors are counted apart and skip the rest, so they add nothing to Nodes or the
            // ICE figures.
            if (cell.NodeType == ntVertConnector || cell.NodeType == ntHorzConnector) {
                ++summary.Connectors;
                continue;
            }
            if (!isNode(cell.NodeType))
                continue;
            ++summary.Nodes;
            ++summary.NodesByType[size_t(cell.NodeType)];
            if (cell.IceType != 0) {
                // A nonzero type outside the three ranges below counts here but joins no class, so
                // the classes can add up to less than this total.
                ++summary.NodesWithIce;
                if (cell.IceType >= 1 && cell.IceType <= 4)
                    ++summary.IceByClass[0];
                else if (cell.IceType >= 5 && cell.IceType <= 15)
                    ++summary.IceByClass[1];
                else if (cell.IceType >= 16 && cell.IceType <= MaxIceCode)
                    ++summary.IceByClass[2];
            }
            if (cell.NodeType == ntDS) {
                for (int32_t value : cell.FileValue) {
                    if (value > 0) {
                        ++summary.ValuedFiles;
                        // Widened before the multiplication, so a large value can't overflow 32
                        // bits; a stored 25 adds 2500.
                        summary.TotalValue += int64_t(value) * 100;
                    }
                }
            }
            if (cell.NodeType == ntCPU && !firstCpu) {
                firstCpu = true;
                summary.CpuSteps = reach.Steps[size_t(matrix.indexOf(row, col))];
            }
        }
    }
    return summary;
}

std::vector<std::string> summaryLines(const TSystemSummary& s) {
    static const char* const Codes[] = {"Blue", "Green", "Orange", "Red"};
    const TSettings& set = s.Settings;
    const std::string code = set.SystemCode >= 0 && set.SystemCode <= 3
                                 ? Codes[set.SystemCode]
                                 : "code " + std::to_string(set.SystemCode);
    std::vector<std::string> lines;
    lines.push_back("Grid: " + std::to_string(set.GridWidth) + " x " +
                    std::to_string(set.GridHeight) + ", minimal steps to CPU " +
                    std::to_string(set.MinStepsToCPU));
    lines.push_back("System: " + code + ", rating " + std::to_string(set.SystemRating) +
                    (set.LockCode ? ", every node keeps the code" : ", node codes drift"));
    std::string nodes = "Nodes: " + std::to_string(s.Nodes);
    // The first type listed opens the bracket and later ones follow a comma; with no nodes neither
    // bracket is written.
    const char* separator = " (";
    for (int type = ntSAN; type <= ntIOP; ++type) {
        if (s.NodesByType[size_t(type)] == 0)
            continue;
        nodes += separator + std::to_string(s.NodesByType[size_t(type)]) + " " +
                 nodeTypeWord(type);
        separator = ", ";
    }
    if (s.Nodes > 0)
        nodes += ")";
    lines.push_back(nodes + ", " + std::to_string(s.Connectors) + " connectors");
    // Steps of -1 has two causes; the count of CPU nodes tells which one applies.
    lines.push_back(s.CpuSteps >= 0 ? "CPU: " + std::to_string(s.CpuSteps) + " steps from the SAN"
                    : s.NodesByType[ntCPU] > 0 ? std::string("CPU: not linked to SAN 1")
                                               : std::string("CPU: none"));
    lines.push_back("ICE: " + std::to_string(s.NodesWithIce) + " nodes (" +
                    std::to_string(s.IceByClass[0]) + " White, " +
                    std::to_string(s.IceByClass[1]) + " Gray, " +
                    std::to_string(s.IceByClass[2]) + " Black)");
    lines.push_back("Data: " + std::to_string(s.ValuedFiles) + " valued files worth " +
                    grouped(s.TotalValue) + " NY");
    return lines;
}

} // namespace zelvorn
