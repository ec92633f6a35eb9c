#pragma once

#include <cstdint>

namespace zelvorn {

// Numbering and code/rating drift of one generation attempt; every attempt sets
// it afresh and nothing outside generation reads it.
struct TGenerationState {
    int32_t NextNodeNumber = 1;
    bool CpuPlaced = false;
    int32_t CodeStepLimit = 0;
    int32_t CodeStepCount = 0;
    int32_t RatingStepLimit = 0;
    int32_t RatingStepCount = 0;
    int32_t CurrentCode = 0;
    int32_t CurrentRating = 0;

    bool operator==(const TGenerationState&) const = default;
};

} // namespace zelvorn
