#pragma once

#include "GenerationState.h"
#include "MatrixCell.h"
#include "RandomSource.h"
#include "Settings.h"

#include <cstdint>

namespace zelvorn {

// The attribute rolls of a new node, each drawing from `random` in a fixed order.

// Security code: SystemCode while locked, else a drift re-rolled every
// CodeStepLimit-th node around SystemCode.
int32_t RollNodeCode(TRandomSource& random, const TSettings& settings, TGenerationState& state);

// Security rating: the same with LockRating, SystemRating and the rating counters.
int32_t RollNodeRating(TRandomSource& random, const TSettings& settings,
                       TGenerationState& state);

// ICE code 0..18 for a node of `code` and `nodeType`. One die and two dice are
// drawn in every call; codes outside Green..Red give no ICE.
int32_t RollIce(TRandomSource& random, int32_t code, int32_t nodeType);

// Data files of a datastore from its SecurityCode; a Blue one gets none.
void RollDataFiles(TRandomSource& random, TMatrixCell& cell);

} // namespace zelvorn
