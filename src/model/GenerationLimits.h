#pragma once

#include "Settings.h"

#include <cstdint>

namespace zelvorn {

// Far above the slowest run the Preferences allow (some tens of thousands of
// attempts), so only settings that cannot succeed in practice reach it.
inline constexpr int64_t MaxGenerationAttempts = 200000;

// Nodes stand on even rows and columns; a chain from the SAN can visit each
// node position at most once, so it has at most positions - 1 steps.
constexpr int32_t longestPossibleChain(const TSettings& settings) {
    const int32_t columns = (settings.GridWidth + 1) / 2;
    const int32_t rows = (settings.GridHeight + 1) / 2;
    return columns * rows - 1;
}

constexpr bool cpuDistancePossible(const TSettings& settings) {
    return settings.MinStepsToCPU <= longestPossibleChain(settings);
}

} // namespace zelvorn
