#pragma once

#include "GenerationState.h"
#include "MatrixCell.h"
#include "RandomSource.h"
#include "Settings.h"
#include "Vocabulary.h"

#include <array>
#include <cstdint>

namespace zelvorn {

// The attribute rolls of a new node, each drawing from `random` in a fixed order.
// `Source` is RandomSource or a concrete source; the draws are the same.

// Value per size step of a datastore's files, by the value roll (2..12) and the code.
int32_t fileValueStep(int32_t roll, int32_t code);

// The ICE code of `code` (Green..Red) for the class roll s and the kind roll t,
// before the coin that a DS flips between White Barrier and White Scramble.
int32_t iceByRolls(int32_t code, int32_t s, int32_t t);

// The data files of a datastore as rolled: how many, the shared value step and
// each file's multiplier (file i has value step × m and size 10 × m).
struct TDataFiles {
    int32_t Count = 0;
    int32_t ValueStep = 0;
    std::array<int8_t, FilesPerCell> Multipliers{};
};

// Writes rolled files into a cell whose file fields are empty.
void storeDataFiles(const TDataFiles& files, TMatrixCell& cell);

namespace detail {
// Drift of a node code or rating around the system's value, re-rolled every
// `limit`-th node while the lock is off.
template <class Source>
int32_t rollDrifting(Source& random, bool locked, int32_t systemValue, int32_t lowest,
                     int32_t highest, int32_t limit, int32_t& count, int32_t& current) {
    if (locked)
        return systemValue;
    ++count;
    if (count != limit)
        return current;
    count = 0;
    const int32_t d = RollDie(random);
    if (d == 1)
        current = systemValue == lowest ? systemValue : systemValue - 1;
    else if (d == 6)
        current = systemValue == highest ? systemValue : systemValue + 1;
    else
        current = systemValue;
    return current;
}
} // namespace detail

// Security code: SystemCode while locked, else a drift re-rolled every
// CodeStepLimit-th node around SystemCode.
template <class Source>
int32_t RollNodeCode(Source& random, const TSettings& settings, TGenerationState& state) {
    return detail::rollDrifting(random, settings.LockCode, settings.SystemCode, scBlue, scRed,
                                state.CodeStepLimit, state.CodeStepCount, state.CurrentCode);
}

// Security rating: the same with LockRating, SystemRating and the rating counters.
template <class Source>
int32_t RollNodeRating(Source& random, const TSettings& settings, TGenerationState& state) {
    return detail::rollDrifting(random, settings.LockRating, settings.SystemRating, 1, 12,
                                state.RatingStepLimit, state.RatingStepCount,
                                state.CurrentRating);
}

// ICE code 0..18 for a node of `code` and `nodeType`. One die and two dice are
// drawn in every call; codes outside Green..Red give no ICE.
template <class Source> int32_t RollIce(Source& random, int32_t code, int32_t nodeType) {
    const int32_t d = RollDie(random);
    const int32_t s = RollTwoDice(random);
    // Codes outside Green..Red (Blue, or a damaged file's value) carry no ICE.
    if (code < scGreen || code > scRed || d > code)
        return 0;
    const int32_t ice = iceByRolls(code, s, RollTwoDice(random));
    if (ice == 2 && nodeType == ntDS)
        return Coin(random) ? 4 : 2;
    return ice;
}

// Data files of a datastore of `code`; a Blue one gets none and draws nothing.
template <class Source> TDataFiles rollDataFiles(Source& random, int32_t code) {
    TDataFiles files;
    if (code == scBlue)
        return files;
    files.ValueStep = fileValueStep(RollTwoDice(random), code);
    files.Count = RollDie(random);
    for (int i = 0; i < files.Count; ++i)
        files.Multipliers[size_t(i)] = static_cast<int8_t>(RollTwoDice(random));
    return files;
}

// Rolls the data files of a datastore cell from its SecurityCode into the cell.
template <class Source> void rollDataFiles(Source& random, TMatrixCell& cell) {
    storeDataFiles(rollDataFiles(random, cell.SecurityCode), cell);
}

} // namespace zelvorn
