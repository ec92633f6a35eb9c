#pragma once

#include <cstdint>

namespace zelvorn {

// The generation settings; the matrix file keeps all of them but LockRating.
struct TSettings {
    int32_t GridWidth = 30;
    int32_t GridHeight = 30;
    int32_t MinStepsToCPU = 15;
    int32_t SystemCode = 0;
    int32_t SystemRating = 4;
    bool LockCode = true;
    bool LockRating = true;

    bool operator==(const TSettings&) const = default;
};

} // namespace zelvorn
